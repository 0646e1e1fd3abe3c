/*
 * Holds the text of the hand hint as PhraseForms of ten string literals each: the hint title, the
 * notice shown when no hint is given, one-letter court-card names, and short reasons that describe
 * a suggested card. The reasons are lower-case fragments without end punctuation, so they read as
 * the tail of a longer line. OrderReason carries two numbered markers for expected points. All
 * names share halvane::ph with the other phrase headers and must stay unique there.
 */
#pragma once
// The hint for the own hand: its title, the card letters and the reasons;
// taking a card back.

#include "table/PhraseForms.h"

namespace halvane::ph {

// A plain title with no punctuation in any form.
inline constexpr PhraseForms Hint{"Hint", "Подсказка", "Tipp", "Conseil", "Pista", "提示", "Suggerimento", "Nápověda", "ヒント", "힌트"};
inline constexpr PhraseForms NoHintNow{"A hint is given when it is your turn.", "Подсказка даётся, когда ваш ход.", "Ein Tipp gibt es, wenn Sie am Zug sind.", "Un conseil est donné quand c`est votre tour.", "La pista se da cuando es su turno.", "輪到您時才有提示。", "Il suggerimento arriva quando tocca a te.", "Nápověda je k dispozici, když jste na tahu.", "ヒントはあなたの番のときに出ます。", "힌트는 당신의 차례일 때 나옵니다."};
// Each form is a single letter in that language's own card naming, such as Russian В and French V.
// Keep every form one letter, like the other three letter entries.
inline constexpr PhraseForms JackLetter{"J", "В", "B", "V", "J", "J", "J", "J", "J", "J"};
inline constexpr PhraseForms QueenLetter{"Q", "Д", "D", "D", "Q", "Q", "D", "Q", "Q", "Q"};
// French and Italian use R here, and Russian uses Cyrillic К rather than Latin K.
inline constexpr PhraseForms KingLetter{"K", "К", "K", "R", "K", "K", "R", "K", "K", "K"};
// Russian Т is Cyrillic, so the forms here cannot be compared as plain ASCII.
inline constexpr PhraseForms AceLetter{"A", "Т", "A", "A", "A", "A", "A", "A", "A", "A"};
// The reason forms from here on start in lower case and carry no end punctuation.
inline constexpr PhraseForms OnlyCardReason{"the only card allowed", "единственная возможная карта", "die einzige erlaubte Karte", "la seule carte permise", "la única carta permitida", "唯一可出的牌", "l`unica carta ammessa", "jediná povolená karta", "出せる唯一のカード", "낼 수 있는 유일한 카드"};
inline constexpr PhraseForms TakesNoTrickReason{"takes no trick", "не берёт взятку", "nimmt keinen Stich", "ne prend pas le pli", "no se lleva la baza", "不吃這一墩", "non prende la presa", "nebere štych", "トリックを取らない", "트릭을 가져가지 않음"};
inline constexpr PhraseForms TakesTheTrickReason{"takes the trick", "берёт взятку", "nimmt den Stich", "prend le pli", "se lleva la baza", "吃下這一墩", "prende la presa", "bere štych", "トリックを取る", "트릭을 가져감"};
// The German, Japanese and Korean forms end with a colon, because what is discarded is written
// after them.
inline constexpr PhraseForms GetsRidOfReason{"gets rid of", "сбрасывает", "wirft ab:", "se débarrasse de", "se deshace de", "丟掉", "si libera di", "zbavuje se", "捨てる:", "버림:"};
// LeadsLowReason and LeadsHighReason differ by one word in each form and should be changed
// together.
inline constexpr PhraseForms LeadsLowReason{"leads low", "ходит с младшей", "spielt niedrig aus", "entame petit", "sale con una baja", "出小牌", "apre con una bassa", "vynáší nízkou", "低いカードで出る", "낮은 카드로 선공"};
inline constexpr PhraseForms LeadsHighReason{"leads high", "ходит со старшей", "spielt hoch aus", "entame gros", "sale con una alta", "出大牌", "apre con una alta", "vynáší vysokou", "高いカードで出る", "높은 카드로 선공"};
inline constexpr PhraseForms BestOverDealsReason{"the best over the deals tried", "лучше всего в просчитанных раскладах", "am besten in den durchgerechneten Verteilungen", "le meilleur sur les donnes essayées", "la mejor en los repartos probados", "在試算的牌局中最好", "la migliore nelle smazzate provate", "nejlepší ve zkoušených rozdáních", "試した配りで最善", "시험한 배분에서 최선"};
// %1 stands for the player's own expected points and %2 for the points of each other player. Every
// form keeps both markers exactly once, even where the sentence is reworded around them.
inline constexpr PhraseForms OrderReason{"you can expect %1 points, the others %2 each", "можно ждать %1 очков, у других по %2", "Sie können %1 Punkte erwarten, die anderen je %2", "vous pouvez espérer %1 points, les autres %2 chacun", "puede esperar %1 puntos, los demás %2 cada uno", "預計你得 %1 分，其他人各 %2 分", "puoi aspettarti %1 punti, gli altri %2 ciascuno", "můžete čekat %1 bodů, ostatní po %2", "見込みはあなた %1 点、ほかは各 %2 点", "예상 점수: 당신 %1점, 다른 사람 각 %2점"};
// A button-style label without end punctuation. The Italian form uses the backtick in place of an
// apostrophe.
inline constexpr PhraseForms TakeBack{"Take back the last card", "Вернуть последнюю карту", "Letzte Karte zurücknehmen", "Reprendre la dernière carte", "Deshacer la última carta", "收回上一張牌", "Riprendi l`ultima carta", "Vzít zpět poslední kartu", "最後のカードを戻す", "마지막 카드 되돌리기"};

} // namespace halvane::ph
