# Fails when a folder of src/ includes from one that stands later in this list, or a rule includes a dialog.
cmake_minimum_required(VERSION 3.25)
set(layers platform/base platform/files platform/dbf platform/word platform/excel platform/forms platform/print
           model shell output directories entry consolidation exchange app setup)

function(rank_of path result)
    string(REGEX MATCH "^(platform/)?[a-z]+" folder "${path}")
    list(FIND layers "${folder}" rank)
    set(${result} ${rank} PARENT_SCOPE)
endfunction()

set(widgets "/ui/|^platform/(forms|print)/|^app/")
set(plain_data "platform/print/report.h")  # a rule may prepare what is printed
file(GLOB_RECURSE sources RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(source IN LISTS sources)
    rank_of(${source} own)
    file(STRINGS ${SOURCES}/${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"(.*)\".*" "\\1" header "${line}")
        if(header IN_LIST plain_data AND NOT source MATCHES "^platform/")
            continue()
        endif()
        rank_of(${header} other)
        if(other GREATER own OR other LESS 0 OR (header MATCHES "${widgets}" AND NOT source MATCHES "${widgets}"))
            message(SEND_ERROR "${source} must not include ${header}")
        endif()
    endforeach()
endforeach()
