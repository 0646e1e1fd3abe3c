/*
 * Turns a DealRecordFault into a message in the interface language, choosing one phrase per
 * problem and filling its placeholders with QString::arg. Phrases that name a line get the fault's
 * line number first, through AtLine, and then the card or the unknown word where there is one. The
 * others are fixed text, apart from the refused-header message, which names the header a deal
 * record must start with.
 */
#include "DealRecordFaultPhrase.h"

#include "core/Cp1251.h"
#include "table/Dictionary.h"
#include "table/phrases/DealRecordPhrases.h"

namespace halvane {

namespace {
// arg fills the lowest-numbered placeholder, so the line goes in first and any later arg call
// fills the next one.
QString AtLine(const PhraseForms &phrase, const DealRecordFault &fault) { return Phrase(phrase).arg(fault.line); }
} // namespace

QString DealRecordFaultPhrase(const DealRecordFault &fault)
{
    switch (fault.problem) {
    case DealRecordProblem::None:
        // No fault gives no message, so a caller can test the result for emptiness.
        return {};
    case DealRecordProblem::TooLong:
        return Phrase(ph::DealRecordTooLong);
    case DealRecordProblem::NotADealRecord:
        // The header is read as Latin-1 with its explicit length, so it needs no terminating zero.
        return Phrase(ph::DealRecordNotARecord).arg(QLatin1String(DealRecordHeader.data(), qsizetype(DealRecordHeader.size())));
    case DealRecordProblem::AfterPoints:
        return AtLine(ph::DealRecordAfterPoints, fault);
    case DealRecordProblem::BadContract:
        return AtLine(ph::DealRecordBadContract, fault);
    case DealRecordProblem::BadLeader:
        return AtLine(ph::DealRecordBadLeader, fault);
    case DealRecordProblem::BadHand:
        return AtLine(ph::DealRecordBadHand, fault);
    case DealRecordProblem::BadCard:
        return AtLine(ph::DealRecordBadCard, fault);
    case DealRecordProblem::TrickTooEarly:
        return AtLine(ph::DealRecordTrickTooEarly, fault);
    case DealRecordProblem::BadTrickSize:
        return AtLine(ph::DealRecordBadTrickSize, fault);
    case DealRecordProblem::ShortTrickNotLast:
        return AtLine(ph::DealRecordShortTrick, fault);
    case DealRecordProblem::CardNotPlayable:
        // The card fills the placeholder after the line.
        return AtLine(ph::DealRecordCardNotPlayable, fault).arg(fault.card);
    case DealRecordProblem::BadPoints:
        return AtLine(ph::DealRecordBadPoints, fault);
    case DealRecordProblem::UnknownLine:
        // The word is the file's own Windows-1251 text; both numbers are in before it, so a "%" in it stays as written.
        return AtLine(ph::DealRecordUnknownLine, fault).arg(QString::fromStdString(Cp1251ToUtf8(fault.word)));
    case DealRecordProblem::Incomplete:
        return Phrase(ph::DealRecordIncomplete);
    case DealRecordProblem::PointsMismatch:
        return Phrase(ph::DealRecordPointsMismatch);
    }
    // Reached only for a value outside the listed problems.
    return {};
}

} // namespace halvane
