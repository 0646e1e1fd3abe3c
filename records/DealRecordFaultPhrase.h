#pragma once
// Why a deal record was refused, in the interface language.

#include "core/DealRecord.h"

#include <QString>

namespace halvane {

// The reason with its line (and the card or the unknown word) filled in; empty for no fault.
QString DealRecordFaultPhrase(const DealRecordFault &fault);

} // namespace halvane
