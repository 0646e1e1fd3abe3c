#pragma once
// The small pictures of the menu's indicators and the chat: the news and chat
// lamps (lit and dark), the "GNew" mark of an unseen message, and the song
// player's buttons "MP_Play", "MP_Pause", "MP_Next" and "MP_Volume".

namespace halvane::art {
class AssetWriter;
void WriteMenuIndicators(AssetWriter &out);
} // namespace halvane::art
