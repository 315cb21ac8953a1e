#pragma once

#include <QString>

namespace korvint {

constexpr int longestPassword = 30;
constexpr int standardHashRounds = 100'000;

/// Fails unless the password is a word of Latin letters, not longer than longestPassword.
void checkPassword(const QString& password);

/// What is stored of a password: salted hashes of its four accepted forms, in capitals and in small letters, typed on
/// the Latin and on the Russian keyboard layout. Fails unless the password is a word of Latin letters.
QString hashPassword(const QString& password, int rounds = standardHashRounds);

/// Blanks around the typed text do not count.
bool isAcceptedPassword(const QString& typed, const QString& hashes);

}  // namespace korvint
