#include "VyxsTransfer.h"

#include "online/AccountSession.h"
#include "online/client/ServiceClient.h"

namespace halvane {

VyxsTransfer::VyxsTransfer(AccountSession &account, Confirm confirm) : m_account(account), m_confirm(std::move(confirm)) {}

TransferOutcome VyxsTransfer::Run(const std::string &recipient, int amount)
{
    if (m_account.User.R04 < amount)
        return TransferOutcome::NotEnoughVyxs;
    if (amount <= 0)
        return TransferOutcome::EmptyTransfer;
    if (m_confirm && !m_confirm(recipient, amount))
        return TransferOutcome::Declined;
    if (!m_account.ReadBalance())
        return TransferOutcome::NoConnect;
    if (m_account.User.R04 < amount)
        return TransferOutcome::NotEnoughVyxs;
    ServiceClient &service = m_account.service();
    if (!service.wait(AccountCalls::ReadBalance(recipient)).ok)
        return TransferOutcome::NoSuchMember;
    const bool moved = service.wait(AccountCalls::Transfer(m_account.User.Nick, m_account.User.Pw, recipient, amount));
    m_account.ReadBalance();
    return moved ? TransferOutcome::Done : TransferOutcome::NoConnect;
}

} // namespace halvane
