/*
 * Turns a password into a text for storage and checks typed text against it. `hashPassword`
 * validates the word and joins the scheme, rounds and salt with the hashes of its spellings;
 * `isAcceptedPassword` splits that text and repeats the derivation with the rounds and salt found
 * there.
 */
#include "shell/password.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>

#include "platform/base/failure.h"

namespace korvint {
namespace {

// The stored text is "pbkdf2-sha256:ROUNDS:SALT:HASH:HASH:HASH:HASH".
constexpr auto scheme = "pbkdf2-sha256";
constexpr int firstHash = 3;

QString onRussianLayout(QString smallLetters) {
    // Position 0 stands for `a` and 25 for `z`, so "ab" becomes "фи". Any other character would
    // index outside `keys`; `checkPassword` and `toLower` rule that out.
    constexpr std::u16string_view keys = u"фисвуапршолдьтщзйкыегмцчня";
    for (QChar& letter : smallLetters) letter = keys[letter.unicode() - u'a'];
    return smallLetters;
}

QString hashOf(const QString& text, const QString& salt, int rounds) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, text.toUtf8(), salt.toUtf8(), rounds, 32)
        .toHex();
}

QString newSalt() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

}  // namespace

void checkPassword(const QString& password) {
    if (password.size() > longestPassword || !QRegularExpression("\\A[A-Za-z]+\\z").match(password).hasMatch()) {
        throw Failure("Пароль должен быть словом из латинских букв, не длиннее 30.");
    }
}

QString hashPassword(const QString& password, int rounds) {
    checkPassword(password);
    const QString salt = newSalt();
    QStringList parts = {scheme, QString::number(rounds), salt};
    for (const QString& word : {password.toLower(), onRussianLayout(password.toLower())}) {
        // One salt serves all four hashes, so a check needs a single derivation.
        parts << hashOf(word, salt, rounds) << hashOf(word.toUpper(), salt, rounds);
    }
    return parts.join(':');
}

bool isAcceptedPassword(const QString& typed, const QString& hashes) {
    const QStringList parts = hashes.split(':');
    // An empty stored text splits into one part and accepts no password.
    if (parts.size() <= firstHash || parts[0] != scheme || parts[1].toInt() < 1) return false;
    // The typed case is kept: "word" and "WORD" match, "Word" does not.
    return parts.mid(firstHash).contains(hashOf(typed.trimmed(), parts[2], parts[1].toInt()));
}

}  // namespace korvint
