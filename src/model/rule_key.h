#pragma once

#include "platform/base/code.h"

namespace korvint {

/// What a link rule's header, terms and mismatches share.
struct RuleKey {
    Code<1> kdok;
    int kod = 0;

    friend constexpr auto operator<=>(const RuleKey&, const RuleKey&) = default;
};

RuleKey ruleOf(const auto& row) {
    return {row.kdok, row.kod};
}

}  // namespace korvint
