#pragma once
// The submission of a completed rated account cycle to the account table
// (game code + 300): the place, its prize in Vyxs and the balance after it.
// Steps are chained by the answers; a failed submission asks whether to repeat.

#include "online/codec/WorldTableCalls.h"

#include <QObject>

#include <functional>
#include <optional>

namespace halvane {

class ServiceClient;

struct RatedCycleOutcome {
    bool submitted = false; // the service answered the submission
    int place = -1;         // TopTenPlace
    int score = 0;          // LastCycleScore
    int prize = 0;          // Vyxs won
    bool credited = false;  // the service accepted the prize
    std::optional<int> balance; // read again after the prize
};

class RatedCycleSubmission : public QObject
{
    Q_OBJECT
public:
    // `askRepeat` answers "Unable to write the result of the game! Repeat?";
    // `pw` is the account's password, which crediting the prize needs.
    RatedCycleSubmission(ServiceClient &service, WorldTableEntry entry, std::string pw,
                         std::function<bool()> askRepeat, QObject *parent = nullptr);

    // The account's line: table 357, the account's nick, city, country short
    // name and sex, and the cycle score.
    static WorldTableEntry AccountEntry(const std::string &nick, const std::string &city,
                                        const std::string &country1, char sex, int cycleScore);

    void start();

signals:
    void finished(const halvane::RatedCycleOutcome &outcome);

private:
    void Submitted(bool ok, int place);
    void Credited(bool ok);

    ServiceClient &m_service;
    WorldTableEntry m_entry;
    std::string m_pw;
    std::function<bool()> m_askRepeat;
    RatedCycleOutcome m_outcome;
};

} // namespace halvane
