#pragma once
// The hint of a game against the computer: a menu item and the key H show,
// in a balloon over the own hand, the card the strong level would play and
// why; in the order dialog the key H shows the contract it would order, with
// what it expects of it. The search runs on a worker thread, so the window
// stays responsive; the player may play on meanwhile, and a hint the deal has
// moved past (or the window closing) stops it. At network and tournament
// tables there is no hint.

#include "core/SearchStop.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

class QAction;

namespace halvane {

class GameFlow;
class StrongPlayer;
class TForm1;
class TFormKing;
struct Hint;
struct OrderHint;
struct TableEvent;

class HintAdvisor : public QObject
{
    Q_OBJECT
public:
    HintAdvisor(TForm1 &form, const GameFlow &flow, QObject *parent = nullptr);
    ~HintAdvisor() override;

    QAction *action() const { return m_action; }
    // Whether the table allows a card hint now: a game against the computer, the player's turn.
    bool Available() const;
    // Whether the player is ordering a contract in a game against the computer.
    bool OrderAvailable() const;
    // Starts the hint (or, when none is available, says when it is); it shows once found.
    void ShowHint();
    // The order dialog gets the key H for the contract hint.
    void WatchOrderDialog(TFormKing &dialog);
    // Whether a hint's search is under way.
    bool Searching() const { return m_worker.joinable(); }
    // The table moved on: a hint still searching is stopped and never shown.
    void Observe(const TableEvent &event);
    // Stops a hint's search, if one runs, and forgets it.
    void Cancel();

    // The balloon's text for a hint, in the current language.
    static QString HintText(const Hint &hint);
    static QString OrderHintText(const OrderHint &hint);
    // The strong player that searches the hints (tests seed it); only while no hint searches.
    StrongPlayer &Player() { return *m_player; }
    // The text of the last hint shown (empty before the first).
    const QString &LastText() const { return m_lastText; }

signals:
    void hintShown(const QString &text);

private:
    // What a search found, put into words on the window's thread.
    using TextOf = std::function<QString()>;
    // Runs `search` on the worker; its answer is shown over `anchor` on the
    // window's thread, unless the hint was cancelled meanwhile.
    void Start(std::function<TextOf(StrongPlayer &)> search, QWidget *anchor, int arrow);
    void Finished(int generation, const TextOf &textOf);

    TForm1 &m_form;
    const GameFlow &m_flow;
    std::unique_ptr<StrongPlayer> m_player; // held apart: moc cannot read the core's headers
    QAction *m_action = nullptr;
    SearchStop m_stop;
    std::thread m_worker;
    int m_generation = 0;               // of the hint under way; a cancelled one is a past generation
    QPointer<QWidget> m_anchor;         // where the balloon of the hint under way points
    int m_arrow = 0;
    QPointer<TFormKing> m_orderDialog;  // the order dialog open now
    QString m_lastText;
};

} // namespace halvane
