#pragma once
// The conductor of a game: lays out every deal, asks the seat whose turn it
// is for its card, plays it, resolves and collects the tricks, settles the
// deals and records the finished game. The rules and the points are the
// DealState's; the drawing, sounds and waits are the GameView's; every seat
// answers through the same SeatInput and is told every step as a TableEvent,
// so the conductor never asks what kind of player sits there. The deals come
// from a DealSource and the steps between the cards are paced as the
// PacingPolicy of the kind of table says.
//
// It runs from the window's heartbeat (Timer1) and its buttons. A click or
// tick that arrives while another call is still inside a wait (a flight, a
// sound, a pause, the computer's search) is dropped: nothing re-enters the
// flow. Input from another machine (PeerReady) is kept instead and applied,
// in the order it came, as soon as the wait is over.

#include "GameEndSteps.h"
#include "GameFlowState.h"
#include "GameView.h"
#include "SeatInput.h"
#include "ShuffledDeals.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace halvane {

class GameFlow
{
public:
    GameFlow(GameView &view, GameEndSteps &steps);

    void SetSeat(int seat, SeatInput *input);
    void SetEndSteps(GameEndSteps &steps) { m_steps = &steps; }
    // Where every shuffled deal's seed comes from (the clock unless replaced).
    void SetSeedSource(std::function<std::uint64_t()> source) { m_shuffled.SetSeedSource(std::move(source)); }
    // Where the deals come from; nullptr for this machine's shuffle.
    void SetDealSource(DealSource *source) { m_source = source ? source : &m_shuffled; }
    // Something that watches every step of the game (a log, a recorder).
    using Observer = std::function<void(const TableEvent &)>;
    void AddObserver(Observer observer) { m_observers.push_back(std::move(observer)); }

    // A new game for the player: StartDeal(false) with the game's setup.
    void StartGame(const GameSetup &setup, const PlayerRecord &player);
    // Lays out the next deal; continueGame = false starts a new game. When
    // the deal source has no deal yet, the deal is laid out once it has.
    void StartDeal(bool continueGame);
    // The start button of a laid-out deal.
    void PressStart();
    // Timer1: lets the seat to play (or the ordering seat) move, at most one card
    // per tick, and settles a finished deal.
    void Heartbeat();
    // Button7: start, "Ok" or "Next Round", by the state of the deal.
    void Button7Click();
    // Button8: "Exit to menu" once the game is finished.
    void Button8Click();
    // A seat's input has arrived between heartbeats (a click): take it now.
    void SeatReady(int seat);
    // A move, a pace step or a deal has arrived from another machine (into a
    // RemoteSeat or the deal source): applied now, or when the current wait ends.
    void PeerReady();
    // The game was left before its end (the window's "Exit to menu").
    void Abandon();
    // The hidden test switch: the opponents' hands are drawn face up.
    void ToggleOpenHands();
    // The local player's new name (Windows-1251): on the plate at once when
    // the plate shows the name, and in the records of this game.
    void RenamePlayer(const std::string &name);
    // The name of the remote player at table seat 1 or 2, learned after the
    // game began; its plate shows it at once.
    void RenamePeer(int seat, const std::string &name);

    // Undo in a game against the computer: the player's last card of this
    // deal, and the computer's cards after it, go back to the hands; the
    // player is to play again. Marks the game as undone.
    bool UndoAllowed() const;
    bool UndoLastOwnCard();

    // IsLegal for the seat's slot now (Legality::NoCardInSlot when it is not its turn).
    int Legality(int seat, int slot) const;
    // Whether the flow is inside a wait.
    bool Busy() const { return m_busy; }
    const GameFlowState &State() const { return m_state; }

private:
    // What one step of the flow did.
    enum class Stepped { Nothing, Moved };

    void LayOutDeal(bool continueGame, const SourcedDeal &dealt);
    Stepped PeerStep();
    void ApplyPeerInput();
    bool TakeOrder();
    bool TakeCard(int seat);
    void DoPressStart(int bySeat);
    void PlayCard(int seat, int slot, bool send);
    void ResolveTrick();
    void CollectTrick(int bySeat);
    void EndOfDeal();
    void NextDeal();
    void RecordGameEnd(int result, int games);

    // Whether the seat is to play a card now.
    bool CanPlay(int seat) const;
    Pacer Paced(PaceStep step) const;
    bool IsRemote(int seat) const;
    // The remote seat whose peer has sent `step`, or 0.
    int PeerTakes(PaceStep step);
    void Tell(TableEvent event);
    TableEvent Event(TableEventKind kind, int seat, bool local) const;

    void DrawTablets(int markedSeat);
    void DrawHands();
    void DrawNamePlates();
    void DrawNamePlate(int seat);
    void ShowPlate(int seat, const PlateText &plate);
    bool HandFaceUp(int seat) const;
    GameResult Result(int games) const;

    GameView &m_view;
    GameEndSteps *m_steps;
    std::array<SeatInput *, 3> m_seats{};
    ShuffledDeals m_shuffled;
    DealSource *m_source = &m_shuffled;
    PacingPolicy m_pacing;
    std::vector<Observer> m_observers;
    GameFlowState m_state;
    PlayerRecord m_player;
    std::array<PlateText, 3> m_plates{}; // what each plate shows now
    bool m_busy = false;
};

} // namespace halvane
