#pragma once
// A transfer of Vyxs to another club member, in the form's order of steps:
// the own balance against the amount, the question, the own balance read
// again, the recipient looked up, then the transfer itself (one call that
// the service makes whole or not at all) and the balance read once more.

#include <functional>
#include <string>

namespace halvane {

class AccountSession;

enum class TransferOutcome {
    NotEnoughVyxs,  // "You do not have enough Vyxs to transfer!"
    EmptyTransfer,  // "I can not make an empty transfer!"
    Declined,       // the question was answered No
    NoConnect,      // "No Connect!"
    NoSuchMember,   // "There is no club member with that nick!"
    Done,           // "Transfer is successful!"
};

class VyxsTransfer
{
public:
    // `confirm` asks "Do you really want to transfer to a club member "nick" N Vyxs?".
    using Confirm = std::function<bool(const std::string &recipient, int amount)>;

    VyxsTransfer(AccountSession &account, Confirm confirm);
    TransferOutcome Run(const std::string &recipient, int amount);

private:
    AccountSession &m_account;
    Confirm m_confirm;
};

} // namespace halvane
