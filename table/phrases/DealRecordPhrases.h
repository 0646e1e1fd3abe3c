/*
 * Texts for saving and replaying deals, one PhraseForms constant per message with ten
 * translations. The German forms call a deal "Spiel" and the Italian ones "smazzata" throughout,
 * so the same wording stays across these texts.
 */
#pragma once
// Deal records: saving a finished deal, replaying one.

#include "table/PhraseForms.h"

namespace halvane::ph {

// Title text for replaying a deal. Its German form matches OpenDeal's without the dots.
inline constexpr PhraseForms DealReplay{"Deal replay", "Просмотр сдачи", "Spiel ansehen", "Revoir la donne", "Repetir la mano", "重播牌局", "Rivedi la smazzata", "Přehrát rozdání", "配りの再生", "판 다시 보기"};
// Menu text ending in "..." in every form, as OpenDeal does.
inline constexpr PhraseForms SaveDeal{"Save the last deal...", "Сохранить последнюю сдачу...", "Letztes Spiel speichern...", "Enregistrer la dernière donne...", "Guardar la última mano...", "儲存上一局...", "Salva l`ultima smazzata...", "Uložit poslední rozdání...", "最後の配りを保存...", "마지막 판 저장..."};
// Menu text for choosing a recorded deal to replay.
inline constexpr PhraseForms OpenDeal{"Replay a deal...", "Просмотреть сдачу...", "Spiel ansehen...", "Revoir une donne...", "Repetir una mano...", "重播牌局...", "Rivedi una smazzata...", "Přehrát rozdání...", "配りを再生...", "판 다시 보기..."};
// Button text for going back one step in a replay.
inline constexpr PhraseForms StepBack{"Back", "Назад", "Zurück", "Retour", "Atrás", "上一步", "Indietro", "Zpět", "戻る", "뒤로"};
// Button text for going forward one step in a replay.
inline constexpr PhraseForms StepForward{"Forward", "Вперёд", "Vor", "Avancer", "Adelante", "下一步", "Avanti", "Vpřed", "進む", "앞으로"};
// Error text for a deal record that cannot be read.
inline constexpr PhraseForms DealRecordDamaged{"The deal record cannot be read.", "Запись сдачи не читается.", "Die Spielaufzeichnung ist nicht lesbar.", "L`enregistrement de la donne est illisible.", "No se puede leer el registro de la mano.", "無法讀取牌局記錄。", "La registrazione della smazzata non è leggibile.", "Záznam rozdání nelze přečíst.", "配りの記録を読めません。", "판 기록을 읽을 수 없습니다."};
// Error text for a deal that could not be saved.
inline constexpr PhraseForms DealNotSaved{"The deal could not be saved.", "Сдачу сохранить не удалось.", "Das Spiel konnte nicht gespeichert werden.", "La donne n`a pas pu être enregistrée.", "No se pudo guardar la mano.", "無法儲存牌局。", "Impossibile salvare la smazzata.", "Rozdání se nepodařilo uložit.", "配りを保存できませんでした。", "판을 저장할 수 없습니다."};
// Tells the user there is no finished deal to save yet.
inline constexpr PhraseForms NoFinishedDeal{"There is no finished deal to save yet.", "Пока нет законченной сдачи.", "Es gibt noch kein beendetes Spiel.", "Aucune donne terminée pour l`instant.", "Aún no hay ninguna mano terminada.", "尚無已完成的牌局。", "Non c`è ancora una smazzata finita.", "Zatím není žádné dokončené rozdání.", "終わった配りはまだありません。", "아직 끝난 판이 없습니다."};
// Offer to play the same deal again from the start.
inline constexpr PhraseForms PlayAgainFromStart{"Play again from the start", "Сыграть заново с начала", "Von vorn nochmal spielen", "Rejouer depuis le début", "Jugar de nuevo desde el principio", "從頭再玩一次", "Rigioca dall`inizio", "Hrát znovu od začátku", "最初からもう一度遊ぶ", "처음부터 다시 하기"};
// Label for points. The French form is spelled the same as the English one.
inline constexpr PhraseForms PointsWord{"Points", "Очки", "Punkte", "Points", "Puntos", "分數", "Punti", "Body", "点数", "점수"};

} // namespace halvane::ph
