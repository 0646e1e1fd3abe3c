/*
 * Keeps the language index in the settings and picks a phrase's form in it, falling back to form 0
 * when that form is missing. Every read and write clamps the index to 0..LanguageCount - 1.
 */
#include "Dictionary.h"

#include "settings/Settings.h"

#include <algorithm>

namespace halvane {

// The language is the settings' own (one owner, kept in the settings file).
int LanguageIndex()
{
    return std::clamp(CurrentSettings().LanguageIndex, 0, LanguageCount - 1);
}

void SetLanguageIndex(int index)
{
    CurrentSettings().LanguageIndex = std::clamp(index, 0, LanguageCount - 1);
}

bool HasForm(const PhraseForms &phrase, int languageIndex)
{
    if (languageIndex < 0 || languageIndex >= LanguageCount)
        return false;
    const char *form = phrase[languageIndex];
    // A null or empty form both count as missing.
    return form != nullptr && *form != '\0';
}

QString PhraseIn(const PhraseForms &phrase, int languageIndex)
{
    if (HasForm(phrase, languageIndex))
        return QString::fromUtf8(phrase[languageIndex]);
    // Form 0 is used even when it is empty; a null form 0 gives an empty QString.
    return phrase[0] ? QString::fromUtf8(phrase[0]) : QString();
}

QString Phrase(const PhraseForms &phrase)
{
    return PhraseIn(phrase, LanguageIndex());
}

QString DisplayLines(const QString &text)
{
    QString result = text;
    // Each "\n\r" becomes "\n": "a\n\rb" gives "a\nb", while a "\r\n" is left as it is.
    result.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    return result;
}

} // namespace halvane
