#include "PacingPolicy.h"

namespace halvane {

Pacer PacingPolicy::Who(PaceStep step, bool leaderIsRemote) const
{
    switch (m_kind) {
    case TableKind::Computer:
    case TableKind::Account:
        return Pacer::Button;
    case TableKind::LanHost:
        // The host collects, deals and closes; a guest who leads starts its deal.
        if (step == PaceStep::Start && leaderIsRemote)
            return Pacer::Peers;
        return Pacer::Button;
    case TableKind::LanGuest:
        if (step == PaceStep::Start)
            return leaderIsRemote ? Pacer::Peers : Pacer::Button;
        if (step == PaceStep::NextDeal)
            return Pacer::DealSource;
        if (step == PaceStep::CloseGame)
            return Pacer::Button;
        return Pacer::Peers;
    case TableKind::Tournament:
        // Online seat 1 alone moves the table on (its "bnext" asks the server
        // for the deal); every table takes the server's deal.
        if (step == PaceStep::NextDeal)
            return m_ownSeat == 1 ? Pacer::Button : Pacer::DealSource;
        return m_ownSeat == 1 ? Pacer::Button : Pacer::Peers;
    }
    return Pacer::Button;
}

} // namespace halvane
