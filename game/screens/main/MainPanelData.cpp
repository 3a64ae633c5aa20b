/*
 * Registers the panel's five animation handles by name for the template to bind; two binding names
 * differ from their fields, TaskTipAnim being bound as "TaskTipBigger" and FontToRedAnim as
 * "FontToRed".
 */
#include "game/screens/main/MainPanelData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

void MainPanelData::Describe(TypeBuilder<MainPanelData>& rType) {
    rType.Field("MenuPopupAnim", &MainPanelData::MenuPopupAnim, GameBindingAttribute{"MenuPopupAnim"})
        .Field("TaskTipAnim", &MainPanelData::TaskTipAnim, GameBindingAttribute{"TaskTipBigger"})
        .Field("FontToRedAnim", &MainPanelData::FontToRedAnim, GameBindingAttribute{"FontToRed"})
        .Field("MenuBgToGray", &MainPanelData::MenuBgToGray, GameBindingAttribute{"MenuBgToGray"})
        .Field("MoneyText", &MainPanelData::MoneyText, GameBindingAttribute{"MoneyText"});
}

} // namespace Game
