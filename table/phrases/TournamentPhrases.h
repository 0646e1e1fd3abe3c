/*
 * Defines the texts of the tournament lobby and its tables as inline constexpr PhraseForms, so
 * each phrase is a single compile-time object however many files include this header, and needs no
 * separate definition. A phrase's forms stand in LanguageIndex order, so a form is found by its
 * position alone, and a form put out of place would show in another language. Some phrases are
 * only parts of a longer text, as the note on Table says.
 */
#pragma once
// The online tournament lobby and tables.
// Forms in the order of LanguageIndex: Eng, Rus, Deu, Fra, Spa, Chi, Ita, Cze, Jap, Kor.

#include "table/PhraseForms.h"

namespace halvane::ph {

// The quotation marks are escaped inside each form, so they appear in the shown text around the
// word for all.
inline constexpr PhraseForms GamesAll{"Games \"All\"", "Игры \"Все\"", "Spiele \"Alle\"", "Parties \"Toutes\"", "Partidas \"Todas\"", "遊戲\"全部\"", "Partite \"Tutte\"", "Hry \"Vše\"", "ゲーム\"すべて\"", "게임 \"전체\""};
inline constexpr PhraseForms Rules{"Rules", "Правила", "Regeln", "Règles", "Reglas", "規則", "Regole", "Pravidla", "ルール", "규칙"};
inline constexpr PhraseForms Free{"Free", "Свободно", "Frei", "Libre", "Libre", "空位", "Libero", "Volno", "空席", "빈자리"};
// The French form keeps a space before the exclamation mark, as French punctuation does, and the
// Spanish one opens with an inverted mark.
inline constexpr PhraseForms ServerConnectionError{"Server connection error!", "Ошибка соединения с сервером!", "Fehler bei der Serververbindung!", "Erreur de connexion au serveur !", "¡Error de conexión con el servidor!", "伺服器連線錯誤！", "Errore di connessione al server!", "Chyba spojení se serverem!", "サーバー接続エラー！", "서버 연결 오류!"};
inline constexpr PhraseForms TableTakenByYourIp{"This table is already occupied by a player with your IP!", "Этот стол уже занят игроком с Вашим IP!", "Dieser Tisch ist schon von einem Spieler mit Ihrer IP besetzt!", "Cette table est déjà occupée par un joueur avec votre IP !", "¡Esta mesa ya está ocupada por un jugador con su IP!", "此桌已被與您相同 IP 的玩家占用！", "Questo tavolo è già occupato da un giocatore con il tuo IP!", "Tento stůl už obsadil hráč s Vaší IP!", "このテーブルはあなたと同じIPのプレイヤーが使用中です！", "이 테이블은 같은 IP의 플레이어가 이미 사용 중입니다!"};
// Followed by " № " and the table's number.
inline constexpr PhraseForms Table{"Table", "Стол", "Tisch", "Table", "Mesa", "桌", "Tavolo", "Stůl", "テーブル", "테이블"};
inline constexpr PhraseForms LogOff{"Log off", "Выйти", "Verlassen", "Quitter", "Salir", "離開", "Esci", "Odejít", "退席", "나가기"};
inline constexpr PhraseForms NoOptions{"No Options", "Без настроек", "Keine Optionen", "Sans options", "Sin opciones", "無選項", "Nessuna opzione", "Bez možností", "オプションなし", "옵션 없음"};
// Written in capitals in the scripts that have them; the Chinese, Japanese and Korean forms have
// no case.
inline constexpr PhraseForms WorldOnlineTournament{"WORLD ONLINE TOURNAMENT", "МИРОВОЙ ОНЛАЙН-ТУРНИР", "WELTWEITES ONLINE-TURNIER", "TOURNOI MONDIAL EN LIGNE", "TORNEO MUNDIAL EN LÍNEA", "全球線上錦標賽", "TORNEO MONDIALE ONLINE", "SVĚTOVÝ ONLINE TURNAJ", "ワールドオンライントーナメント", "월드 온라인 토너먼트"};
// The short label, where several forms equal the English one, while TournamentTopTen below spells
// the phrase out.
inline constexpr PhraseForms Top10{"Top 10", "Топ 10", "Top 10", "Top 10", "Top 10", "前十名", "Top 10", "Top 10", "トップ10", "톱 10"};
inline constexpr PhraseForms TournamentTopTen{"Tournament Top Ten", "Десятка лучших турнира", "Turnier-Bestenliste", "Top dix du tournoi", "Los diez mejores del torneo", "錦標賽前十名", "I migliori dieci del torneo", "Nejlepší desítka turnaje", "トーナメント・トップテン", "토너먼트 톱 10"};
// The hint of the operator's address field.
inline constexpr PhraseForms OperatorAddressHint{"Enter 127.0.0.1 or 192.168.0.N when playing from the server`s own address", "Введите 127.0.0.1 или 192.168.0.N, если играете с адреса самого сервера", "Geben Sie 127.0.0.1 oder 192.168.0.N ein, wenn Sie von der Adresse des Servers aus spielen", "Saisissez 127.0.0.1 ou 192.168.0.N si vous jouez depuis l`adresse du serveur", "Escriba 127.0.0.1 o 192.168.0.N si juega desde la dirección del propio servidor", "從伺服器本機位址遊戲時請輸入 127.0.0.1 或 192.168.0.N", "Inserisci 127.0.0.1 o 192.168.0.N se giochi dall`indirizzo del server", "Zadejte 127.0.0.1 nebo 192.168.0.N, hrajete-li z adresy serveru", "サーバー自身のアドレスから遊ぶときは 127.0.0.1 または 192.168.0.N を入力", "서버 자체 주소에서 플레이할 때는 127.0.0.1 또는 192.168.0.N 을 입력하세요"};

} // namespace halvane::ph
