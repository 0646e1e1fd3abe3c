#pragma once
// Recording a game as an animated GIF.
// Forms in the order of LanguageIndex: Eng, Rus, Deu, Fra, Spa, Chi, Ita, Cze, Jap, Kor.

#include "table/PhraseForms.h"

namespace halvane::ph {

// Followed by a blank and the system's reason.
inline constexpr PhraseForms GifRecordingStopped{"The recording of the game as a GIF has stopped:", "Запись игры в GIF остановлена:", "Die Aufnahme des Spiels als GIF wurde beendet:", "L`enregistrement de la partie en GIF est arrêté :", "La grabación de la partida en GIF se ha detenido:", "遊戲的 GIF 錄製已停止：", "La registrazione della partita in GIF si è interrotta:", "Nahrávání hry do GIF bylo zastaveno:", "ゲームのGIF録画を停止しました：", "게임의 GIF 녹화가 중지되었습니다:"};

} // namespace halvane::ph
