/*
 * Maps the four family words to font slots kept in the settings and scales a design size by its
 * slot's percent to get a pixel height.
 */
#include "FontSlots.h"

#include "ScaleState.h"

namespace halvane {

FontSlotSet DefaultFontSlots()
{
    // Every default slot is at 100%, so heights equal the design sizes.
    return {FontSlot{"Comic Sans MS", 100}, FontSlot{"Comic Sans MS", 100}, FontSlot{"FixedSys", 100},
            FontSlot{"Courier New", 100}};
}

FontSlotSet &CurrentFontSlots()
{
    return CurrentSettings().FontSlots;
}

int FontSlotOf(std::string_view family)
{
    if (family == "decor") return 1;
    if (family == "serif") return 2;
    if (family == "fixed") return 3;
    if (family == "conew") return 4;
    return 0;
}

int FontHeightWith(const FontSlotSet &fontSlots, int size, std::string_view family)
{
    const int slot = FontSlotOf(family);
    // An unknown family returns 0 before slot - 1 could index the array at -1.
    if (slot == 0)
        return 0;
    // For example, size 40 at 85% gives 34.
    return RoundHalfEven(size * fontSlots[slot - 1].percent / 100.0);
}

int FontHeight(int size, std::string_view family)
{
    return FontHeightWith(CurrentFontSlots(), size, family);
}

} // namespace halvane
