#pragma once

#include <QStringList>

#include <map>
#include <variant>
#include <vector>

#include "platform/base/code.h"
#include "platform/base/decimal.h"

namespace korvint::print {

/// A text, or a number that is printed in groups of three digits. Only whole numbers are summed.
class Value : public std::variant<QString, std::int64_t, Decimal> {
public:
    using variant::variant;

    template <std::size_t N>
    Value(Code<N> code) : variant(code.text()) {}
};

using Row = std::vector<Value>;

/// What a layout is printed over.
struct Report {
    /// The summary form leaves out the detail lines.
    enum class Form { Full, Summary };

    QStringList fields;
    std::vector<Row> rows;  ///< a value for each field, in print order
    std::map<QString, Value> variables;
    Form form = Form::Full;
};

}  // namespace korvint::print
