/*
 * Chat and news texts, one PhraseForms constant per message, each with ten translations. The
 * French and Italian forms write a backtick for the apostrophe, and the Chinese forms use
 * traditional characters; new texts should follow both.
 */
#pragma once
// Chat and news.
// Forms in the order of LanguageIndex: Eng, Rus, Deu, Fra, Spa, Chi, Ita, Cze, Jap, Kor.

#include "table/PhraseForms.h"

namespace halvane::ph {

// Error text for a chat message that could not be sent.
inline constexpr PhraseForms CantSendMessage{"Unable to send a message!", "Не удалось отправить сообщение!", "Nachricht konnte nicht gesendet werden!", "Impossible d`envoyer le message !", "¡No se pudo enviar el mensaje!", "無法傳送訊息！", "Impossibile inviare il messaggio!", "Zprávu nelze odeslat!", "メッセージを送信できません！", "메시지를 보낼 수 없습니다!"};
// The chat window's title. The service name stays in Latin letters in every form.
inline constexpr PhraseForms VyxGamesChat{"Vyx Games Chat", "Чат Vyx Games", "Vyx Games Chat", "Chat Vyx Games", "Chat de Vyx Games", "Vyx Games 聊天室", "Chat di Vyx Games", "Chat Vyx Games", "Vyx Games チャット", "Vyx Games 채팅"};
// Option text for the order of chat messages.
inline constexpr PhraseForms LastMessageAtBottom{"Last message at the bottom", "Последнее сообщение внизу", "Letzte Nachricht unten", "Dernier message en bas", "Último mensaje abajo", "最新訊息在底部", "Ultimo messaggio in basso", "Poslední zpráva dole", "最新のメッセージは下", "마지막 메시지는 아래에"};
// Option text for opening the chat window when a message arrives.
inline constexpr PhraseForms OpenOnNewMessage{"Open this window when a new message", "Открывать это окно при новом сообщении", "Dieses Fenster bei neuer Nachricht öffnen", "Ouvrir cette fenêtre à chaque nouveau message", "Abrir esta ventana con cada mensaje nuevo", "有新訊息時開啟此視窗", "Apri questa finestra a ogni nuovo messaggio", "Otevřít toto okno při nové zprávě", "新しいメッセージでこのウィンドウを開く", "새 메시지가 오면 이 창 열기"};

// Tells the user an address is not known yet and asks them to retry later.
inline constexpr PhraseForms LinkNotKnown{"The address is not known yet. Please try again later!", "Адрес пока неизвестен. Попробуйте позже!", "Die Adresse ist noch nicht bekannt. Bitte später erneut versuchen!", "L`adresse n`est pas encore connue. Réessayez plus tard !", "La dirección aún no se conoce. ¡Inténtelo más tarde!", "尚不知道網址，請稍後再試！", "L`indirizzo non è ancora noto. Riprova più tardi!", "Adresa zatím není známa. Zkuste to prosím později!", "アドレスはまだ分かりません。後でもう一度お試しください！", "주소를 아직 알 수 없습니다. 나중에 다시 시도해 주세요!"};
// Heading for the news.
inline constexpr PhraseForms News{"News", "Новости", "Neuigkeiten", "Actualités", "Noticias", "新聞", "Notizie", "Novinky", "ニュース", "뉴스"};
// Notice that the chat has unread messages.
inline constexpr PhraseForms NewMessagesInChat{"New messages in the chat", "Новые сообщения в чате", "Neue Nachrichten im Chat", "Nouveaux messages dans le chat", "Mensajes nuevos en el chat", "聊天室有新訊息", "Nuovi messaggi nella chat", "Nové zprávy v chatu", "チャットに新しいメッセージ", "채팅에 새 메시지"};

} // namespace halvane::ph
