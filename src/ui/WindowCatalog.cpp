/*
 * Lists the windows and the window parts with the children each needs, and registers the factories
 * that turn template entries into components. Both tables take their names and needs from the
 * classes through kName and kNeeds, so they follow a change made there. RegisterWindowComponents
 * walks the window table for the windows, names the other components by hand, and adds a step to
 * the Label and Button factories.
 */
#include "ui/WindowCatalog.h"

#include <algorithm>

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/AdaptUI.h"
#include "ui/BannerAdapt.h"
#include "ui/BonusPanelProxy.h"
#include "ui/BonusTimeProxy.h"
#include "ui/BonusWindow.h"
#include "ui/BoostPanelProxy.h"
#include "ui/BottomPanelProxy.h"
#include "ui/CheatWindow.h"
#include "ui/ClickTeach.h"
#include "ui/CollectWindow.h"
#include "ui/FlyBonusProxy.h"
#include "ui/FlyConfirmWindow.h"
#include "ui/FlyWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MainWindow.h"
#include "ui/MaskProxy.h"
#include "ui/NewCarWindow.h"
#include "ui/NewSkinProxy.h"
#include "ui/OpenWinAnim.h"
#include "ui/OrderGetRewardWindow.h"
#include "ui/OrderOutTimeWindow.h"
#include "ui/OrderSelectWindow.h"
#include "ui/OrderWindow.h"
#include "ui/OrderProxy.h"
#include "ui/RateWindow.h"
#include "core/settings/LangProxy.h"
#include "ui/LanguageWindow.h"
#include "ui/ParMoveProxy.h"
#include "scene/SceneWidgets.h"
#include "ui/ButtonScale.h"
#include "ui/FactoryExtend.h"
#include "ui/SwitchProxy.h"
#include "ui/RewardTipWindow.h"
#include "ui/SaveNoticeProxy.h"
#include "ui/SettingWindow.h"
#include "ui/SignProxy.h"
#include "ui/SignTipWindow.h"
#include "ui/SpinTipWindow.h"
#include "ui/SpinWindow.h"
#include "ui/RepairSaboteurWindow.h"
#include "ui/AdOverlay.h"
#include "ui/StoreOverlay.h"
#include "ui/RewardPlusBtnProxy.h"
#include "ui/RewardPlusProxy.h"
#include "ui/ShowCarWindow.h"
#include "ui/SkinTipWindow.h"
#include "ui/SkinWindow.h"
#include "ui/StationWindow.h"
#include "ui/TipSaboteurWindow.h"
#include "ui/TopPanelProxy.h"
#include "ui/UnlockWindow.h"
#include "ui/WindowInfo.h"
#include "ui/WorldTipWindow.h"
#include "ui/FacilitiesWindow.h"
#include "ui/RefitUpgradeWindow.h"
#include "ui/PurchWindow.h"
#include "ui/RemoveADWindow.h"
#include "ui/RestoreTipWindow.h"

namespace lapyard {
namespace {

// For components that read nothing from their template entry. T must derive from
// engine::Component, since the new component is returned as one. A component with template fields
// needs a factory of its own, as WindowInfo has in MakeWindowInfo.
template <class T>
engine::Component* MakePlain(engine::GameObject& go, const nlohmann::json&) {
  return go.AddComponent<T>();
}

// T has to offer kName and kNeeds as static members. Entry<SpinWindow>() gives SpinWindow::kName,
// SpinWindow::kNeeds and the address of MakePlain<SpinWindow>.
template <class T>
constexpr WindowEntry Entry() {
  return {T::kName, T::kNeeds, &MakePlain<T>};
}

// A new window needs a line here, since RegisterWindowComponents takes the window factories from
// this table.
const WindowEntry kWindows[] = {
    Entry<LoadingWindow>(),
    Entry<MainWindow>(),
    Entry<CollectWindow>(),
    Entry<UnlockWindow>(),
    Entry<WorldTipWindow>(),
    Entry<StationWindow>(),
    Entry<SpinWindow>(),
    Entry<SpinTipWindow>(),
    Entry<SettingWindow>(),
    Entry<LanguageWindow>(),
    Entry<SignTipWindow>(),
    Entry<OrderWindow>(),
    Entry<OrderSelectWindow>(),
    Entry<OrderOutTimeWindow>(),
    Entry<OrderGetRewardWindow>(),
    Entry<TipSaboteurWindow>(),
    Entry<RepairSaboteurWindow>(),
    Entry<SkinWindow>(),
    Entry<NewCarWindow>(),
    Entry<ShowCarWindow>(),
    Entry<SkinTipWindow>(),
    Entry<BonusWindow>(),
    Entry<FlyConfirmWindow>(),
    Entry<FlyWindow>(),
    Entry<RewardTipWindow>(),
    Entry<FacilitiesWindow>(),
    Entry<RefitUpgradeWindow>(),
    Entry<PurchWindow>(),
    Entry<RemoveADWindow>(),
    Entry<RestoreTipWindow>(),
    Entry<RateWindow>(),
    Entry<CheatWindow>(),
};

// The paths are spelled by hand, so renaming an object in a window's template means changing its
// path here too. Sound and Vibrate share SwitchProxy::kNeeds, although their components are
// registered separately as SoundProxy and VibrateProxy.
const WindowPartEntry kParts[] = {
    {MainWindow::kName, "Root/TopPanel", TopPanelProxy::kNeeds},
    {MainWindow::kName, "Root/BottomPanel", BottomPanelProxy::kNeeds},
    {SettingWindow::kName, "Root/proxyRoot/SignRoot", SignProxy::kNeeds},
    {SettingWindow::kName, "Root/proxyRoot/SettingRoot/Sound", SwitchProxy::kNeeds},
    {SettingWindow::kName, "Root/proxyRoot/SettingRoot/Vibrate", SwitchProxy::kNeeds},
    {MainWindow::kName, "Root/TopPanel/Order", OrderProxy::kNeeds},
    {MainWindow::kName, "Root/TopPanel/Bonus", BonusPanelProxy::kNeeds},
    {MainWindow::kName, "Root/TopPanel/Boost", BoostPanelProxy::kNeeds},
    {MainWindow::kName, "Root/TopPanel/BonusTime", BonusTimeProxy::kNeeds},
    {MainWindow::kName, "Root/BottomPanel/btnFlyBonus", FlyBonusProxy::kNeeds},
};

// Asks for more than a graphic being there: it must be a raycast target, and its rect must not
// ignore input. The pointers are tested first, so an object lacking either component gives false
// instead of a null access.
bool TakesTaps(const engine::GameObject& o) {
  const auto* rt = engine::RectTransform::Of(o);
  const auto* g = o.GetComponent<engine::Graphic>();
  return rt && g && g->raycastTarget() && !rt->ignoreInput();
}

// Having a Button is not enough: the second need also demands a graphic that passes TakesTaps, so
// an image with raycastTarget off does not meet it.
constexpr ChildNeed kCloseNeeds[] = {
    Need<engine::Button>("", "Button"),
    {"", "Image that takes taps", &TakesTaps},
};
constexpr ChildNeed kMaskNeeds[] = {
    {"", "Image that takes taps", &TakesTaps},
};

// Windows are built before the language table is read, so any authored text with a letter
// may be a key; a number or a placeholder ("+0", "00:00") never is.
bool HasWords(std::string_view text) {
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
  // never reach 0x80. So "É" counts through its first byte and "x2" through the x, while "12/30"
  // and an empty text give false.
  return std::any_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
  });
}

// Every label authored with a text of the language table follows the language, so no
// template has to remember a translator on each caption; "lang": false opts out.
void AddTranslator(engine::GameObject& go, const nlohmann::json& entry) {
  if (!engine::TemplateBool(entry, "lang", true)) return;
  // Decided once, from the authored text, when the label is built; a label authored empty gets no
  // translator here, even if code gives it words later.
  if (HasWords(engine::TemplateString(entry, "text", ""))) go.AddComponent<LangProxy>();
}

}  // namespace

// The spans view static tables, so callers may keep them and own nothing.
std::span<const WindowEntry> AllWindows() { return kWindows; }
std::span<const WindowPartEntry> AllWindowParts() { return kParts; }
std::span<const ChildNeed> WindowCloseNeeds() { return kCloseNeeds; }
std::span<const ChildNeed> WindowMaskNeeds() { return kMaskNeeds; }

// The strings are the type names that template entries use, so a changed spelling here breaks the
// templates that still have the old one.
void RegisterWindowComponents() {
  engine::ComponentRegistry::Register("WindowInfo", MakeWindowInfo);
  engine::ComponentRegistry::Register("AdaptUI", MakeAdaptUI);
  engine::ComponentRegistry::Register("BannerAdapt", MakePlain<BannerAdapt>);
  engine::ComponentRegistry::Register("MaskProxy", MakePlain<MaskProxy>);
  engine::ComponentRegistry::Register("ClickTeach", MakePlain<ClickTeach>);
  engine::ComponentRegistry::Register("OpenWinAnim", MakeOpenWinAnim);
  engine::ComponentRegistry::Register("TopPanelProxy", MakePlain<TopPanelProxy>);
  engine::ComponentRegistry::Register("BottomPanelProxy", MakePlain<BottomPanelProxy>);
  engine::ComponentRegistry::Register("ButtonScale", MakeButtonScale);
  engine::ComponentRegistry::Register("ParMoveProxy", MakeParMoveProxy);
  engine::ComponentRegistry::Register("SaveNoticeProxy", MakePlain<SaveNoticeProxy>);
  engine::ComponentRegistry::Register("SignProxy", MakePlain<SignProxy>);
  engine::ComponentRegistry::Register("SoundProxy", MakePlain<SoundProxy>);
  engine::ComponentRegistry::Register("VibrateProxy", MakePlain<VibrateProxy>);
  engine::ComponentRegistry::Register("OrderProxy", MakePlain<OrderProxy>);
  engine::ComponentRegistry::Register("AdOverlay", MakePlain<AdOverlay>);
  engine::ComponentRegistry::Register("StoreOverlay", MakePlain<StoreOverlay>);
  engine::ComponentRegistry::Register("RewardPlusProxy", MakeRewardPlusProxy);
  engine::ComponentRegistry::Register("RewardPlusBtnProxy", MakeRewardPlusBtnProxy);
  engine::ComponentRegistry::Register("NewSkinProxy", MakePlain<NewSkinProxy>);
  engine::ComponentRegistry::Register("BonusPanelProxy", MakeBonusPanelProxy);
  engine::ComponentRegistry::Register("BoostPanelProxy", MakePlain<BoostPanelProxy>);
  engine::ComponentRegistry::Register("BonusTimeProxy", MakePlain<BonusTimeProxy>);
  engine::ComponentRegistry::Register("FlyBonusProxy", MakePlain<FlyBonusProxy>);
  for (const WindowEntry& w : kWindows) engine::ComponentRegistry::Register(std::string(w.name), w.make);
  // Extends a factory instead of registering one. The Label and Button factories come from
  // engine::RegisterUiComponents, which the WindowMgr constructor calls before this function; keep
  // that order.
  ExtendFactory("Label", AddTranslator);
  ExtendFactory("Button", AddButtonScale);
  RegisterSceneWidgets();
}

}  // namespace lapyard
