#pragma once
// What the main window asks of the world screens: the world top ten from its
// picture and from "Top Ten" in the purple look, the passport, the
// submission form after a cycle, and the reports to the service's statistics.

#include <QString>

namespace halvane {

class LocalGameEndSteps;
class TForm1;
struct GameResult;

class WorldRecords
{
public:
    // The world top ten picture (`ImageAdvR2`): the Windows list, or the
    // score list last shown; nothing but a message while the tables are paused.
    static void OpenFromPicture(TForm1 &form);
    // "Top Ten" in the purple look: the club list of the mode in use.
    static void OpenFromMenu(TForm1 &form);
    static void ShowWorldTopTen(TForm1 &form, int category);
    static void ShowPassport(TForm1 &form);
    // The statistics picture (`ImageAdvR3`): the world statistics.
    static void ShowStatistics(TForm1 &form);
    // Wires the end-of-game steps to the service: the statistics report and
    // the world top ten form at a cycle's end.
    static void ConnectEndSteps(TForm1 &form, LocalGameEndSteps &steps);
    // The start-up report of our own distribution; the settings are written after it.
    static void SendInstallReport(TForm1 &form);
    // Connects the world top ten and statistics pictures of the link column (once).
    static void ConnectLinks(TForm1 &form);
};

} // namespace halvane
