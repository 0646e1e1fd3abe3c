/*
 * Shows a message of up to three lines, either through a handler put in with SetAttentionHandler
 * or, when none is set, as a modal TFormLink dialog over the active window. The handler is kept in
 * the current program context, so each context has its own.
 */
#include "Attention.h"
#include "core/ProgramContext.h"

#include "Dictionary.h"
#include "TFormLink.h"
#include "phrases/MainWindowPhrases.h"

#include <QApplication>

namespace halvane {

namespace {
AttentionHandler &handlerSlot()
{
    // The handler a test put in; one per program context.
    struct Slot {
        AttentionHandler handler;
    };
    return ProgramContext::Current().Part<Slot>().handler;
}
} // namespace

void ShowAttention(const QString &line1, const QString &line2, const QString &line3)
{
    if (handlerSlot()) {
        handlerSlot()(line1, line2, line3);
        return;
    }
    TFormLink dialog(line1, line2, line3, QApplication::activeWindow());
    dialog.exec();
}

void ShowMissingPack(const QString &fileName)
{
    ShowAttention(Phrase(ph::CantFindFile) + QLatin1Char(' ') + fileName);
}

// Returns the handler it replaced, so a caller can put that one back later.
AttentionHandler SetAttentionHandler(AttentionHandler handler)
{
    AttentionHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

} // namespace halvane
