#include "RatedCycleSubmission.h"

#include "online/client/ServiceClient.h"
#include "online/codec/AccountCalls.h"
#include "online/world/GameReports.h"
#include "online/world/WorldTopTen.h"

namespace halvane {

RatedCycleSubmission::RatedCycleSubmission(ServiceClient &service, WorldTableEntry entry, std::string pw,
                                           std::function<bool()> askRepeat, QObject *parent)
    : QObject(parent), m_service(service), m_entry(std::move(entry)), m_pw(std::move(pw)),
      m_askRepeat(std::move(askRepeat))
{
    m_outcome.score = m_entry.score;
}

WorldTableEntry RatedCycleSubmission::AccountEntry(const std::string &nick, const std::string &city,
                                                   const std::string &country1, char sex, int cycleScore)
{
    WorldTableEntry e;
    e.gid = AccountTableCode;
    e.nick = nick;
    e.city = city;
    e.country = country1;
    e.score = cycleScore;
    e.r7 = std::string(1, sex);
    return e;
}

void RatedCycleSubmission::start()
{
    m_service.start<NumberResult>(WorldTableCalls::Submit(m_entry), this,
                                  [this](const NumberResult &r) { Submitted(r.ok, r.value); });
}

void RatedCycleSubmission::Submitted(bool ok, int place)
{
    if (!ok) {
        if (m_askRepeat && m_askRepeat()) {
            start();
            return;
        }
        emit finished(m_outcome);
        return;
    }
    m_outcome.submitted = true;
    m_outcome.place = place;
    m_outcome.prize = CyclePrize(place);
    if (m_outcome.prize == 0) {
        emit finished(m_outcome);
        return;
    }
    m_service.start<bool>(AccountCalls::ChangeBalance(m_entry.nick, m_pw, m_outcome.prize), this,
                          [this](const bool &ok) { Credited(ok); });
}

void RatedCycleSubmission::Credited(bool ok)
{
    m_outcome.credited = ok;
    m_service.start<NumberResult>(AccountCalls::ReadBalance(m_entry.nick), this, [this](const NumberResult &r) {
        if (r.ok)
            m_outcome.balance = r.value;
        emit finished(m_outcome);
    });
}

} // namespace halvane
