/*
 * Holds the notices of a networked game as PhraseForms of ten string literals: a player leaving or
 * running out of time, a lost server connection, a win, and a busy port. Several entries are tails
 * that come after a player's name. They start in lower case and, in Japanese and Korean, begin
 * with a particle that binds to that name.
 */
#pragma once
// The LAN address dialog and the connection notices.
// Forms in the order of LanguageIndex: Eng, Rus, Deu, Fra, Spa, Chi, Ita, Cze, Jap, Kor.

#include "table/PhraseForms.h"

namespace halvane::ph {

// Follows a player's name.
inline constexpr PhraseForms HasInterruptedGame{"has interrupted game!", "прервал игру!", "hat das Spiel abgebrochen!", "a interrompu la partie !", "¡ha interrumpido la partida!", "中斷了遊戲！", "ha interrotto la partita!", "přerušil hru!", "がゲームを中断しました！", "님이 게임을 중단했습니다!"};
// OK stays in Latin letters in every form, and the line ends in three dots.
inline constexpr PhraseForms PressOkForMenu{"Press OK for exit to the main menu...", "Нажмите OK для выхода в главное меню...", "Drücken Sie OK, um zum Hauptmenü zurückzukehren...", "Appuyez sur OK pour revenir au menu principal...", "Pulse OK para volver al menú principal...", "按 OK 返回主選單...", "Premi OK per tornare al menu principale...", "Stiskněte OK pro návrat do hlavního menu...", "OK を押すとメインメニューに戻ります...", "OK를 누르면 메인 메뉴로 나갑니다..."};
// Has no punctuation and reads as the subject of a sentence, so it needs a tail after it to be
// complete.
inline constexpr PhraseForms OneOfPlayers{"One of player", "Один из игроков", "Einer der Spieler", "Un des joueurs", "Uno de los jugadores", "其中一位玩家", "Uno dei giocatori", "Jeden z hráčů", "プレイヤーの一人", "플레이어 중 한 명"};
inline constexpr PhraseForms LostConnectionWithServer{"Lost connection with the server!", "Потеряна связь с сервером!", "Verbindung zum Server verloren!", "Connexion au serveur perdue !", "¡Se perdió la conexión con el servidor!", "與伺服器的連線中斷！", "Connessione al server persa!", "Spojení se serverem bylo ztraceno!", "サーバーとの接続が切れました！", "서버와의 연결이 끊어졌습니다!"};
// Matches HasInterruptedGame in most forms but is a separate entry. The English and Spanish forms
// already differ in tense and wording.
inline constexpr PhraseForms InterruptedTheGame{"interrupted the game!", "прервал игру!", "hat das Spiel abgebrochen!", "a interrompu la partie !", "¡interrumpió la partida!", "中斷了遊戲！", "ha interrotto la partita!", "přerušil hru!", "がゲームを中断しました！", "님이 게임을 중단했습니다!"};
// A standalone notice that takes no name before it.
inline constexpr PhraseForms YouWon{"You won!", "Вы выиграли!", "Sie haben gewonnen!", "Vous avez gagné !", "¡Ha ganado!", "您贏了！", "Hai vinto!", "Vyhráli jste!", "あなたの勝ちです！", "당신이 이겼습니다!"};
// "Player" + " " + name + " " + this.
inline constexpr PhraseForms TimeIsUp{"time is up!", "время истекло!", "Zeit ist abgelaufen!", "temps écoulé !", "¡se le acabó el tiempo!", "時間到了！", "tempo scaduto!", "čas vypršel!", "の時間切れです！", "시간이 다 되었습니다!"};

// The host cannot listen: another program holds the port.
inline constexpr PhraseForms PortInUse{"The port is busy! Choose another port.", "Порт занят! Выберите другой порт.", "Der Port ist belegt! Wählen Sie einen anderen Port.", "Le port est occupé ! Choisissez un autre port.", "¡El puerto está ocupado! Elija otro puerto.", "連接埠已被佔用！請選擇其他連接埠。", "La porta è occupata! Scegli un`altra porta.", "Port je obsazený! Zvolte jiný port.", "ポートは使用中です！別のポートを選んでください。", "포트가 사용 중입니다! 다른 포트를 선택하세요."};

} // namespace halvane::ph
