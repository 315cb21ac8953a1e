#pragma once

#include "platform/base/code.h"

namespace korvint {

using LineCode = Code<3>;

/// What every table calls an organization by. A blank `nopr` means "none".
struct OrgKey {
    Code<5> nopr;   ///< organization number
    Code<2> noprv;  ///< member number, right-aligned; blank for the organization itself

    constexpr bool isBlank() const { return nopr.isBlank(); }
    constexpr bool isMember() const { return !noprv.isBlank(); }
    /// The key of the organization itself.
    constexpr OrgKey head() const { return {nopr, {}}; }

    friend constexpr auto operator<=>(const OrgKey&, const OrgKey&) = default;
};

/// The period as the rows of a period's tables carry it.
struct Stamp {
    Code<4> god;  ///< year
    Code<1> kv;   ///< quarter

    friend constexpr auto operator<=>(const Stamp&, const Stamp&) = default;
};

/// The two kinds of installation, as `puti.var` numbers them.
enum class Variant { Ministry = 0, Enterprise = 1 };

}  // namespace korvint

template <>
struct std::hash<korvint::OrgKey> {
    std::size_t operator()(const korvint::OrgKey& key) const noexcept {
        return key.nopr.packed() << 16 | key.noprv.packed();
    }
};
