/*
 * Holds the country lists behind passport codes and answers lookups by continent number and index.
 * Continent maps a number to one constant array of Row, Lookup checks an index against it and
 * falls back to the shared Unknown row, and the public functions read names and flag codes from
 * that row. CountryCode and ParseCountryCode convert between a place and its five-character text,
 * clamping or defaulting bad input. Neither checks an index against the continent's size; that is
 * left to the lookups.
 */
#include "CountryTable.h"

#include "core/Cp1251.h"

#include <array>
#include <span>

namespace halvane {

namespace {

// English name, Russian name (UTF-8 here, Windows-1251 when handed out), the
// short name when it differs from the English one, and the ISO code of the flag.
struct Row {
    const char *english;
    // Kept as UTF-8 literals; CountryEntry converts it to Windows-1251 on each call.
    const char *russian;
    const char *shortName; // nullptr: the English name
    // Two lower-case letters, or empty for no flag.
    const char *iso;
};

// Copied to index 0 of each list, and also returned by Lookup for any place out of range, so an
// invalid place reads like index 0.
constexpr Row Unknown{"Unknown", "Неизвестная", nullptr, ""};

// Continent 1. A row's position is its code index, so inserting or moving a row changes the codes
// of every row after it. Russia is 1 and United Kingdom, the last row, is 48, giving "1-048".
// Guernsey, Isle of Man and Jersey have an empty ISO string, like Unknown, so CountryFlagIso gives
// "" for them.
constexpr Row Europe[] = {
    Unknown,
    {"Russia", "Россия", nullptr, "ru"},
    {"Albania", "Албания", nullptr, "al"},
    {"Andorra", "Андорра", nullptr, "ad"},
    {"Austria", "Австрия", nullptr, "at"},
    {"Belarus", "Беларусь", nullptr, "by"},
    {"Belgium", "Бельгия", nullptr, "be"},
    {"Bosnia & Herzegovina", "Босния и Герцеговина", "Bosnia_Herz.", "ba"},
    {"Bulgaria", "Болгария", nullptr, "bg"},
    {"Croatia", "Хорватия", nullptr, "hr"},
    {"Czech Republic", "Чехия", "Czech_Republic", "cz"},
    {"Denmark", "Дания", nullptr, "dk"},
    {"Estonia", "Эстония", nullptr, "ee"},
    {"Faroe Islands", "Фарерские острова", "Faroe_Islands", "fo"},
    {"Finland", "Финляндия", nullptr, "fi"},
    {"France", "Франция", nullptr, "fr"},
    {"Germany", "Германия", nullptr, "de"},
    {"Gibraltar", "Гибралтар", nullptr, "gi"},
    {"Greece", "Греция", nullptr, "gr"},
    {"Guernsey", "Гернси", nullptr, ""},
    {"Hungary", "Венгрия", nullptr, "hu"},
    {"Iceland", "Исландия", nullptr, "is"},
    {"Ireland", "Ирландия", nullptr, "ie"},
    {"Isle of Man", "Остров Мэн", "Isle_of_Man", ""},
    {"Italy", "Италия", nullptr, "it"},
    {"Jersey", "Джерси", nullptr, ""},
    {"Latvia", "Латвия", nullptr, "lv"},
    {"Liechtenstein", "Лихтенштейн", nullptr, "li"},
    {"Lithuania", "Литва", nullptr, "lt"},
    {"Luxembourg", "Люксембург", nullptr, "lu"},
    {"Macedonia", "Македония", nullptr, "mk"},
    {"Malta", "Мальта", nullptr, "mt"},
    {"Moldova", "Молдова", nullptr, "md"},
    {"Monaco", "Монако", nullptr, "mc"},
    {"Netherlands", "Нидерланды", nullptr, "nl"},
    {"Norway", "Норвегия", nullptr, "no"},
    {"Poland", "Польша", nullptr, "pl"},
    {"Portugal", "Португалия", nullptr, "pt"},
    {"Romania", "Румыния", nullptr, "ro"},
    {"San Marino", "Сан-Марино", "San_Marino", "sm"},
    {"Serbia-Montenegro", "Сербия и Черногория", "Serbia-Mont.", "cs"},
    {"Slovakia", "Словакия", nullptr, "sk"},
    {"Slovenia", "Словения", nullptr, "si"},
    {"Spain", "Испания", nullptr, "es"},
    {"Sweden", "Швеция", nullptr, "se"},
    {"Switzerland", "Швейцария", nullptr, "ch"},
    {"Ukraine", "Украина", nullptr, "ua"},
    {"Vatican City", "Ватикан", "Vatican_City", "va"},
    {"United Kingdom", "Великобритания", "United_Kingdom", "gb"},
};

// Continent 2. With Unknown at 0, Afghanistan is "2-001". Where the English name has spaces, the
// short name uses underscores or an abbreviation such as "B.I.O.T." or "UAE".
constexpr Row Asia[] = {
    Unknown,
    {"Afghanistan", "Афганистан", nullptr, "af"},
    {"Armenia", "Армения", nullptr, "am"},
    {"Azerbaijan", "Азербайджан", nullptr, "az"},
    {"Bahrain", "Бахрейн", nullptr, "bh"},
    {"Bangladesh", "Бангладеш", nullptr, "bd"},
    {"Bhutan", "Бутан", nullptr, "bt"},
    {"British Indian Ocean Territory", "Британская территория в Индийском океане", "B.I.O.T.", "io"},
    {"Brunei", "Бруней", nullptr, "bn"},
    {"Cambodia", "Камбоджа", nullptr, "kh"},
    {"China", "Китай", nullptr, "cn"},
    {"Cyprus", "Кипр", nullptr, "cy"},
    {"East Timor", "Восточный Тимор", "East_Timor", "tl"},
    {"Georgia", "Грузия", nullptr, "ge"},
    {"Hong Kong", "Гонконг", "Hong_Kong", "hk"},
    {"India", "Индия", nullptr, "in"},
    {"Indonesia", "Индонезия", nullptr, "id"},
    {"Iran", "Иран", nullptr, "ir"},
    {"Iraq", "Ирак", nullptr, "iq"},
    {"Israel", "Израиль", nullptr, "il"},
    {"Japan", "Япония", nullptr, "jp"},
    {"Jordan", "Иордания", nullptr, "jo"},
    {"Kazakhstan", "Казахстан", nullptr, "kz"},
    {"Kuwait", "Кувейт", nullptr, "kw"},
    {"Kyrgyzstan", "Киргизия", nullptr, "kg"},
    {"Laos", "Лаос", nullptr, "la"},
    {"Lebanon", "Ливан", nullptr, "lb"},
    {"Macau", "Макао", nullptr, "mo"},
    {"Malaysia", "Малайзия", nullptr, "my"},
    {"Maledives", "Мальдивы", nullptr, "mv"},
    {"Mongolia", "Монголия", nullptr, "mn"},
    {"Myanmar", "Мьянма", nullptr, "mm"},
    {"Nepal", "Непал", nullptr, "np"},
    {"North Korea", "Северная Корея", "North_Korea", "kp"},
    {"Oman", "Оман", nullptr, "om"},
    {"Pakistan", "Пакистан", nullptr, "pk"},
    {"Philippines", "Филиппины", nullptr, "ph"},
    {"Qatar", "Катар", nullptr, "qa"},
    {"Saudi Arabia", "Саудовская Аравия", "Saudi_Arabia", "sa"},
    {"Singapore", "Сингапур", nullptr, "sg"},
    {"South Korea", "Южная Корея", "South_Korea", "kr"},
    {"Sri-Lanka", "Шри-Ланка", nullptr, "lk"},
    {"Syria", "Сирия", nullptr, "sy"},
    {"Taiwan", "Тайвань", nullptr, "tw"},
    {"Tajikistan", "Таджикистан", nullptr, "tj"},
    {"Thailand", "Таиланд", nullptr, "th"},
    {"Turkey", "Турция", nullptr, "tr"},
    {"Turkmenistan", "Туркмения", nullptr, "tm"},
    {"United Arab Emirates", "Объединённые Арабские Эмираты", "UAE", "ae"},
    {"Uzbekistan", "Узбекистан", nullptr, "uz"},
    {"Vietnam", "Вьетнам", nullptr, "vn"},
    {"Yemen", "Йемен", nullptr, "ye"},
};

// Continent 3, with Unknown plus 35 countries, so ContinentSize(3) is 36. Names without spaces,
// such as "USA", need no short name and are sent as they are.
constexpr Row NorthAmerica[] = {
    Unknown,
    {"Anguilla", "Ангилья", nullptr, "ai"},
    {"Antigua and Barbuda", "Антигуа и Барбуда", "Antigua-Barbuda", "ag"},
    {"Aruba", "Аруба", nullptr, "aw"},
    {"Bahamas", "Багамы", nullptr, "bs"},
    {"Barbados", "Барбадос", nullptr, "bb"},
    {"Belize", "Белиз", nullptr, "bz"},
    {"Bermuda", "Бермуды", nullptr, "bm"},
    {"British Virgin Islands", "Британские Виргинские острова", "BVI", "vg"},
    {"Canada", "Канада", nullptr, "ca"},
    {"Cayman Islands", "Каймановы острова", "Cayman_Islands", "ky"},
    {"Costa Rica", "Коста-Рика", "Costa_Rica", "cr"},
    {"Cuba", "Куба", nullptr, "cu"},
    {"Dominica", "Доминика", nullptr, "dm"},
    {"Dominican Republic", "Доминиканская Республика", "Dominican_Rep.", "do"},
    {"El Salvador", "Сальвадор", "El_Salvador", "sv"},
    {"Greenland", "Гренландия", nullptr, "gl"},
    {"Grenada", "Гренада", nullptr, "gd"},
    {"Guatemala", "Гватемала", nullptr, "gt"},
    {"Haiti", "Гаити", nullptr, "ht"},
    {"Honduras", "Гондурас", nullptr, "hn"},
    {"Jamaica", "Ямайка", nullptr, "jm"},
    {"Martinique", "Мартиника", nullptr, "mq"},
    {"Mexico", "Мексика", nullptr, "mx"},
    {"Montserrat", "Монтсеррат", nullptr, "ms"},
    {"Nicaragua", "Никарагуа", nullptr, "ni"},
    {"Panama", "Панама", nullptr, "pa"},
    {"Puerto Rico", "Пуэрто-Рико", "Puerto_Rico", "pr"},
    {"Saint Kitts and Nevis", "Сент-Китс и Невис", "Saint_Kitts_N.", "kn"},
    {"Saint Lucia", "Сент-Люсия", "Saint_Lucia", "lc"},
    {"Saint Pierre and Miquelon", "Сен-Пьер и Микелон", "Saint_Pierre_M.", "pm"},
    {"Saint Vincent and the Grenadines", "Сент-Винсент и Гренадины", "S.V._Grenadines", "vc"},
    {"Trinidad and Tobago", "Тринидад и Тобаго", "Trinidad_Tobago", "tt"},
    {"Turks and Caicos Islands", "Теркс и Кайкос", "Turks_Caicos_I.", "tc"},
    {"USA", "США", nullptr, "us"},
    {"Virgin Islands", "Виргинские острова", "Virgin_Islands", "vi"},
};

// Continent 4, the shortest list: Unknown plus 14 countries, so ContinentSize(4) is 15 and
// Venezuela is "4-014".
constexpr Row SouthAmerica[] = {
    Unknown,
    {"Argentina", "Аргентина", nullptr, "ar"},
    {"Bolivia", "Боливия", nullptr, "bo"},
    {"Brazil", "Бразилия", nullptr, "br"},
    {"Chile", "Чили", nullptr, "cl"},
    {"Colombia", "Колумбия", nullptr, "co"},
    {"Equador", "Эквадор", nullptr, "ec"},
    {"Falkland Islands", "Фолклендские острова", "Falkland_Isl.", "fk"},
    {"Guyana", "Гайана", nullptr, "gy"},
    {"Paraquay", "Парагвай", nullptr, "py"},
    {"Peru", "Перу", nullptr, "pe"},
    {"South Georgia", "Южная Георгия", "South_Georgia", "gs"},
    {"Suriname", "Суринам", nullptr, "sr"},
    {"Uruquay", "Уругвай", nullptr, "uy"},
    {"Venezuela", "Венесуэла", nullptr, "ve"},
};

// Continent 5. Wallis and Futuna, the last row at index 23, is the "5-023" of the header's
// example.
constexpr Row Oceania[] = {
    Unknown,
    {"American Samoa", "Американское Самоа", "American_Samoa", "as"},
    {"Australia", "Австралия", nullptr, "au"},
    {"Cook Islands", "Острова Кука", "Cook_Islands", "ck"},
    {"Fiji", "Фиджи", nullptr, "fj"},
    {"French Polynesia", "Французская Полинезия", "Fr._Polynesia", "pf"},
    {"Guam", "Гуам", nullptr, "gu"},
    {"Kiribati", "Кирибати", nullptr, "ki"},
    {"Marshall Islands", "Маршалловы острова", "Marshall_Isl.", "mh"},
    {"Micronesia", "Микронезия", nullptr, "fm"},
    {"Nauru", "Науру", nullptr, "nr"},
    {"New Zealand", "Новая Зеландия", "New_Zealand", "nz"},
    {"Niue", "Ниуэ", nullptr, "nu"},
    {"Norfolk Island", "Остров Норфолк", "Norfolk_Island", "nf"},
    {"Northern Mariana Islands", "Северные Марианские острова", "N._Mariana_Isl.", "mp"},
    {"Palau", "Палау", nullptr, "pw"},
    {"Papua New Guinea", "Папуа - Новая Гвинея", "Papua_New_G.", "pg"},
    {"Pitcairn Islands", "Острова Питкэрн", "Pitcairn_Isl.", "pn"},
    {"Samoa", "Самоа", nullptr, "ws"},
    {"Solomon Islands", "Соломоновы острова", "Solomon_Islands", "sb"},
    {"Tonga", "Тонга", nullptr, "to"},
    {"Tuvalu", "Тувалу", nullptr, "tv"},
    {"Vanuatu", "Вануату", nullptr, "vu"},
    {"Wallis and Futuna", "Уоллис и Футуна", "Wallis-Futuna", "wf"},
};

// Continent 6, the highest digit ParseCountryCode accepts. Congo Republic is at 12 and Congo
// Democratic Republic at 13, giving "6-012" and "6-013".
constexpr Row Africa[] = {
    Unknown,
    {"Algeria", "Алжир", nullptr, "dz"},
    {"Angola", "Ангола", nullptr, "ao"},
    {"Benin", "Бенин", nullptr, "bj"},
    {"Botswana", "Ботсвана", nullptr, "bw"},
    {"Burkina Faso", "Буркина-Фасо", "Burkina_Faso", "bf"},
    {"Burundi", "Бурунди", nullptr, "bi"},
    {"Cameroon", "Камерун", nullptr, "cm"},
    {"Cape Verde", "Кабо-Верде", "Cape_Verde", "cv"},
    {"Central African Republic", "Центральноафриканская Республика", "CAR", "cf"},
    {"Chad", "Чад", nullptr, "td"},
    {"Comoros", "Коморы", nullptr, "km"},
    // The one entry that came without a short name; ours follows "Dominican_Rep.".
    {"Congo Republic", "Республика Конго", "Congo_Rep.", "cg"},
    {"Congo Democratic Republic", "Демократическая Республика Конго", "Congo_DR", "cd"},
    {"Djibouti", "Джибути", nullptr, "dj"},
    {"Egypt", "Египет", nullptr, "eg"},
    {"Equatorial Guinea", "Экваториальная Гвинея", "Eq._Guinea", "gq"},
    {"Eritrea", "Эритрея", nullptr, "er"},
    {"Ethiopia", "Эфиопия", nullptr, "et"},
    {"Gabon", "Габон", nullptr, "ga"},
    {"Gambia", "Гамбия", nullptr, "gm"},
    {"Ghana", "Гана", nullptr, "gh"},
    {"Guinea", "Гвинея", nullptr, "gn"},
    {"Guinea-Bissau", "Гвинея-Бисау", nullptr, "gw"},
    {"Ivory Coast (Cote Divoire)", "Кот-д`Ивуар", "Cote_Divoire", "ci"},
    {"Kenya", "Кения", nullptr, "ke"},
    {"Lesotho", "Лесото", nullptr, "ls"},
    {"Liberia", "Либерия", nullptr, "lr"},
    {"Libya", "Ливия", nullptr, "ly"},
    {"Madagascar", "Мадагаскар", nullptr, "mg"},
    {"Malawi", "Малави", nullptr, "mw"},
    {"Mali", "Мали", nullptr, "ml"},
    {"Mauretania", "Мавритания", nullptr, "mr"},
    {"Mauritius", "Маврикий", nullptr, "mu"},
    {"Morocco", "Марокко", nullptr, "ma"},
    {"Mozambique", "Мозамбик", nullptr, "mz"},
    {"Namibia", "Намибия", nullptr, "na"},
    {"Niger", "Нигер", nullptr, "ne"},
    {"Nigeria", "Нигерия", nullptr, "ng"},
    {"Rwanda", "Руанда", nullptr, "rw"},
    {"Saint Helena", "Остров Святой Елены", "Saint_Helena", "sh"},
    {"Sao Tome and Principe", "Сан-Томе и Принсипи", "Sao_Tome_Pr.", "st"},
    {"Senegal", "Сенегал", nullptr, "sn"},
    {"Seychelles", "Сейшелы", nullptr, "sc"},
    {"Sierra Leone", "Сьерра-Леоне", "Sierra_Leone", "sl"},
    {"Somalia", "Сомали", nullptr, "so"},
    {"South Africa", "Южная Африка", "South_Africa", "za"},
    {"Sudan", "Судан", nullptr, "sd"},
    {"Swaziland", "Свазиленд", nullptr, "sz"},
    {"Tanzania", "Танзания", nullptr, "tz"},
    {"Togo", "Того", nullptr, "tg"},
    {"Tunisia", "Тунис", nullptr, "tn"},
    {"Uganda", "Уганда", nullptr, "ug"},
    {"Zambia", "Замбия", nullptr, "zm"},
    {"Zimbabwe", "Зимбабве", nullptr, "zw"},
};

// Any other number, 0 included, gives an empty span. Callers then see size 0, and Lookup returns
// Unknown.
std::span<const Row> Continent(int continent)
{
    switch (continent) {
    case 1: return Europe;
    case 2: return Asia;
    case 3: return NorthAmerica;
    case 4: return SouthAmerica;
    case 5: return Oceania;
    case 6: return Africa;
    default: return {};
    }
}

// Against an empty span every index is out of range. Lookup(4, 15) also gives Unknown, since South
// America's indexes run 0 to 14.
const Row &Lookup(int continent, int index)
{
    const auto rows = Continent(continent);
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return Unknown;
    return rows[static_cast<std::size_t>(index)];
}

} // namespace

int ContinentSize(int continent)
{
    // The count includes Unknown at 0, so the highest valid index is one less.
    return static_cast<int>(Continent(continent).size());
}

CountryNames CountryEntry(int continent, int index)
{
    const Row &row = Lookup(continent, index);
    // A null short name falls back to the English one, so the short name is never null.
    return {row.english, Utf8ToCp1251(row.russian), row.shortName ? row.shortName : row.english};
}

std::string_view CountryFlagIso(int continent, int index)
{
    // The view points at a string literal with static storage, so it stays valid after the call.
    return Lookup(continent, index).iso;
}

std::string CountryCode(int continent, int index)
{
    // Clamps rather than fails: continent 9 with index 1200 gives "1-000".
    if (continent < 1 || continent > ContinentCount)
        continent = 1;
    if (index < 0 || index > 999)
        index = 0;
    std::string code = std::to_string(continent) + "-";
    const std::string digits = std::to_string(index);
    // The clamp keeps digits to at most three, so 3 - size never underflows. Index 23 gives "23",
    // padded to "5-023".
    return code + std::string(3 - digits.size(), '0') + digits;
}

CountryPlace ParseCountryCode(std::string_view code)
{
    // Needs exactly five characters, a dash second and a continent digit 1 to 6 first. "7-001" and
    // "05-23" both give the default {1, 0}.
    if (code.size() != 5 || code[1] != '-' || code[0] < '1' || code[0] > '0' + ContinentCount)
        return {};
    int index = 0;
    // The three characters after the dash must all be digits, so "5-0a3" fails.
    for (char c : code.substr(2)) {
        if (c < '0' || c > '9')
            return {};
        index = index * 10 + (c - '0');
    }
    // The index is not checked against the list, so "4-500" gives {4, 500}, which CountryEntry
    // then reads as Unknown.
    return {code[0] - '0', index};
}

} // namespace halvane
