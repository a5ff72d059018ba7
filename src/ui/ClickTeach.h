#pragma once
// The tutorial's tap hand ("Root/ClickTeach" of the main window), asking a new player to
// tap the station. It shows while tutorial step 1 is due (the first world's Car level is
// exactly the step's level, the step's time has run, and it was not taught yet); any tap
// on the station once the level is reached marks the step as taught.

#include "core/bus/MsgArgs.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace lapyard {

class TeachInfo;

class ClickTeach : public engine::Component {
 public:
  void Init();
  void OnOpen();
  void OnClose();
  void Refresh();

  bool handShown() const;

 protected:
  void OnDestroy() override;

 private:
  bool CarTeachDue() const;
  void ShowHand(bool on);
  void OnCtrlDown(const MsgArgs& args);
  void OnCanShowTeach(const MsgArgs& args);
  void OnTeachIndexChange(const MsgArgs& args);

  engine::ObjectRef hand_;
  TeachInfo* teach_ = nullptr;
};

}  // namespace lapyard
