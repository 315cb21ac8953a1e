/*
 * Turns the bytes of an RTF file into plain text in which each character remembers the byte range
 * it came from, so that a caller can replace text in the file itself. readRtf makes a Reader for
 * one pass: read() takes tokens until the outermost group closes, and control words, escapes and
 * plain bytes that stand for a character end up in add(). A stack of groups carries what a closing
 * brace restores. The offsets start_ and at_ bound the current token and become its span.
 */
#include "platform/word/rtf_reader.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "platform/base/code_page.h"

namespace korvint::word {
namespace {

/// Whether the group that holds this word is no part of the body.
bool hidesGroup(std::string_view word) {
    static const std::set<std::string_view> words = {"*",    "fonttbl", "colortbl", "stylesheet", "info",
                                                     "pict", "fldinst", "footnote", "listtext",   "pntext"};
    // A word like headerl opens a running title, while headery and footery only set a distance and
    // hide nothing, hence the test for the last letter.
    const auto isRunningTitle = [&](std::string_view kind) { return word.starts_with(kind) && !word.ends_with('y'); };
    return words.contains(word) || isRunningTitle("header") || isRunningTitle("footer");
}

std::optional<QChar> characterOf(std::string_view word) {
    static const std::map<std::string_view, QChar> characters = {
        {"\\", u'\\'},  {"{", u'{'},    {"}", u'}'},     {"~", u'\u00a0'}, {"tab", u'\t'},  {"cell", u'\t'},
        {"par", u'\n'}, {"row", u'\n'}, {"line", u'\n'}, {"sect", u'\n'},  {"page", u'\f'}, {"pagebb", u'\f'},
    };
    const auto found = characters.find(word);
    return found == characters.end() ? std::nullopt : std::optional(found->second);
}

bool isLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

class Reader {
public:
    explicit Reader(std::string_view file) : file_(file) {}

    std::optional<RtfText> read() && {
        if (!file_.starts_with("{\\rtf")) return std::nullopt;
        do {
            // Running out of bytes with a group still open means a cut file. This also catches a
            // \bin length that has carried at_ past the end.
            if (at_ >= file_.size()) return std::nullopt;
            readToken();
        } while (!groups_.empty());
        if (file_.find('}', at_) != std::string_view::npos) return std::nullopt;
        result_.end = qsizetype(at_) - 1;
        result_.width = paperWidth_ - leftMargin_ - rightMargin_;
        return std::move(result_);
    }

private:
    struct Group {
        bool isHidden = false;
        int substitutes = 1;  ///< how many characters follow a Unicode one, for readers that know none
    };

    void readToken() {
        start_ = at_;
        switch (const char byte = file_[at_++]) {
            case '{': groups_.push_back(groups_.empty() ? Group() : groups_.back()); break;
            case '}':
                groups_.pop_back();
                toSkip_ = 0;
                break;
            case '\\': readControl(); break;
            case '\r':
            case '\n': break;
            default: addByte(byte);
        }
    }

    void readControl() {
        const std::size_t first = at_;
        while (at_ < file_.size() && isLetter(file_[at_])) ++at_;
        if (at_ == first) return readSymbol();
        const std::string_view word = file_.substr(first, at_ - first);
        const int number = readNumber(file_.substr(at_), 10);
        if (file_.substr(at_).starts_with(' ')) ++at_;
        obey(word, number);
    }

    void readSymbol() {
        const std::string_view symbol = file_.substr(at_, 1);
        at_ += symbol.size();
        if (symbol != "'") return obey(symbol, 0);
        addByte(char(readNumber(file_.substr(at_, 2), 16)));
    }

    // Moves at_ past the digits it used. With none there, as in \par, the result is 0 and at_
    // stays.
    int readNumber(std::string_view digits, int base) {
        int number = 0;
        at_ += std::from_chars(digits.data(), digits.data() + digits.size(), number, base).ptr - digits.data();
        return number;
    }

    void obey(std::string_view word, int number) {
        if (word == "bin") at_ += std::max(number, 0);
        if (word == "uc") groups_.back().substitutes = number;
        if (hidesGroup(word)) groups_.back().isHidden = true;
        if (const auto character = characterOf(word)) add(*character);
        // Codes above 32767 are written as negative numbers, and the cast wraps them back: -3913
        // becomes 61623, which is U+F0B7.
        if (word == "u") addUnicode(char16_t(number));
        if (!groups_.back().isHidden) measurePage(word, std::clamp(number, 0, longestLength));
    }

    void measurePage(std::string_view word, int length) {
        if (word == "paperw" || word == "pgwsxn") paperWidth_ = length;
        if (word == "margl" || word == "marglsxn") leftMargin_ = length;
        if (word == "margr" || word == "margrsxn") rightMargin_ = length;
    }

    void addByte(char byte) { add(decode({&byte, 1}, CodePage::Windows1251).front()); }

    void addUnicode(QChar character) {
        // A count still pending must not swallow this character, so it is cleared first and set
        // anew after add() has run.
        toSkip_ = 0;
        add(character);
        toSkip_ = groups_.back().substitutes;
    }

    void add(QChar character) {
        const bool isSubstitute = toSkip_ > 0;
        if (isSubstitute) --toSkip_;
        if (groups_.back().isHidden) return;
        if (!isSubstitute) {
            result_.text += character;
            result_.spans.push_back({qsizetype(start_), qsizetype(at_)});
        } else if (!result_.spans.empty() && result_.spans.back().end == qsizetype(start_)) {
            result_.spans.back().end = qsizetype(at_);
        }
    }

    static constexpr int longestLength = 32'767;

    std::string_view file_;
    std::size_t start_ = 0;  // of the token being read
    std::size_t at_ = 0;
    std::vector<Group> groups_;
    int toSkip_ = 0;
    // The format's defaults.
    int paperWidth_ = 12'240;
    int leftMargin_ = 1'800;
    int rightMargin_ = 1'800;
    RtfText result_;
};

}  // namespace

std::optional<RtfText> readRtf(const QByteArray& file) {
    return Reader({file.constData(), std::size_t(file.size())}).read();
}

}  // namespace korvint::word
