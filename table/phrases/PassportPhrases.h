#pragma once
// The passport: who a player is in the world top ten and the chat.
// Forms in the order of LanguageIndex: Eng, Rus, Deu, Fra, Spa, Chi, Ita, Cze, Jap, Kor.

#include "table/PhraseForms.h"

namespace halvane::ph {

inline constexpr PhraseForms MyPassport{"My Passport", "Мой паспорт", "Mein Pass", "Mon passeport", "Mi pasaporte", "我的護照", "Il mio passaporto", "Můj pas", "マイパスポート", "내 여권"};
inline constexpr PhraseForms Man{"Man", "Мужчина", "Mann", "Homme", "Hombre", "男", "Uomo", "Muž", "男性", "남자"};
inline constexpr PhraseForms Woman{"Woman", "Женщина", "Frau", "Femme", "Mujer", "女", "Donna", "Žena", "女性", "여자"};
inline constexpr PhraseForms Continent{"Continent", "Континент", "Kontinent", "Continent", "Continente", "洲", "Continente", "Kontinent", "大陸", "대륙"};
// Shown beside the nick and city while they cannot be accepted.
inline constexpr PhraseForms PassportRule{"2 to 12 (city: 15) Latin or Russian letters, digits, ! ( ) , - . @ _", "От 2 до 12 (город: 15) латинских или русских букв, цифр, ! ( ) , - . @ _", "2 bis 12 (Stadt: 15) lateinische oder russische Buchstaben, Ziffern, ! ( ) , - . @ _", "2 à 12 (ville : 15) lettres latines ou russes, chiffres, ! ( ) , - . @ _", "De 2 a 12 (ciudad: 15) letras latinas o rusas, cifras, ! ( ) , - . @ _", "2 至 12 個（城市：15）拉丁或俄文字母、數字、! ( ) , - . @ _", "Da 2 a 12 (città: 15) lettere latine o russe, cifre, ! ( ) , - . @ _", "2 až 12 (město: 15) latinských nebo ruských písmen, číslic, ! ( ) , - . @ _", "2〜12 文字（都市は 15）のラテン文字・ロシア文字・数字・! ( ) , - . @ _", "2~12자(도시: 15) 라틴·러시아 문자, 숫자, ! ( ) , - . @ _"};

} // namespace halvane::ph
