#pragma once

#include "platform/base/failure.h"

namespace korvint::dbf {

/// A number of a row that most readers of the row do not need. When it cannot be read, it fails only where it is used.
class LazyNumber {
public:
    LazyNumber(int value = 0) : value_(value) {}
    explicit LazyNumber(const Failure& failure) : fault_(failure.text()) {}

    operator int() const { return isReadable() ? value_ : throw Failure(fault_); }

    bool isReadable() const { return fault_.isEmpty(); }
    /// For showing: never fails.
    QString text() const { return isReadable() ? QString::number(value_) : "*"; }

private:
    int value_ = 0;
    QString fault_;
};

}  // namespace korvint::dbf
