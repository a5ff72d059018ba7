// Button listeners connect idempotently, as the bus does, and survive changes made while
// they run.

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/ui/Listeners.h"
#include "UiKit.h"

namespace {

// Each operation that returns normally writes a line to a shared log, so the tests read from it
// which listeners ran and in what order. Most tests drive a Listeners object directly through Add,
// Remove and Invoke; the last reaches a button's onClick through pointer events and Click. Two
// operations change the list that is calling them, through source, which has to be set before they
// run.
struct Window {
  std::vector<std::string>* log;
  std::string name;
  engine::Listeners<>* source = nullptr;
  void OnSure() { log->push_back(name + ".Sure"); }
  void OnClose() { log->push_back(name + ".Close"); }
  void OnCloseAndDisconnectAll() {
    log->push_back(name + ".CloseAll");
    source->RemoveAll();
  }
  void OnConnectMore() {
    log->push_back(name + ".More");
    source->Add<&Window::OnSure>(this);
  }
  void OnThrow() { throw std::runtime_error("boom"); }
};

// The cast is unchecked, so the context given to Add has to be the address of a vector of strings.
void Plain(void* context) { static_cast<std::vector<std::string>*>(context)->push_back("plain"); }

}  // namespace

TEST(UiListenersTest, TheSameReceiverAndOperationIsOneListener) {
  std::vector<std::string> log;
  Window a{&log, "a"}, b{&log, "b"};
  engine::Listeners<> click;
  // returns tells whether the call changed the list: false for a repeated Add or a Remove that
  // finds nothing. count is the size after the step.
  struct Step {
    const char* what;
    bool (*act)(engine::Listeners<>&, Window&, Window&, std::vector<std::string>&);
    bool returns;
    size_t count;
  };
  const Step steps[] = {
      {"first connect", [](auto& l, Window& a, Window&, auto&) { return l.template Add<&Window::OnSure>(&a); }, true, 1},
      {"the same again (a reopened window)",
       [](auto& l, Window& a, Window&, auto&) { return l.template Add<&Window::OnSure>(&a); }, false, 1},
      {"another operation of the same receiver",
       [](auto& l, Window& a, Window&, auto&) { return l.template Add<&Window::OnClose>(&a); }, true, 2},
      {"the same operation of another receiver",
       [](auto& l, Window&, Window& b, auto&) { return l.template Add<&Window::OnSure>(&b); }, true, 3},
      {"a function with a context",
       [](auto& l, Window&, Window&, auto& log) { return l.template Add<&Plain>(&log); }, true, 4},
      {"the function again", [](auto& l, Window&, Window&, auto& log) { return l.template Add<&Plain>(&log); }, false, 4},
      {"remove one", [](auto& l, Window& a, Window&, auto&) { return l.template Remove<&Window::OnClose>(&a); }, true, 3},
      {"remove it again", [](auto& l, Window& a, Window&, auto&) { return l.template Remove<&Window::OnClose>(&a); },
       false, 3},
  };
  // The rows act on one list, so a count includes what earlier rows left, and reordering them
  // changes the expected values.
  for (const Step& s : steps) {
    EXPECT_EQ(s.act(click, a, b, log), s.returns) << s.what;
    EXPECT_EQ(click.count(), s.count) << s.what;
  }
  click.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Sure", "b.Sure", "plain"}));
  // Only a.Sure is left of a here, as the table removed a.Close; b's listener for the same
  // operation has to stay.
  click.RemoveReceiver(&a);
  log.clear();
  click.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"b.Sure", "plain"}));
}

TEST(UiListenersTest, ChangesDuringAClickApplyFromTheNextListenerOrClickOn) {
  std::vector<std::string> log;
  engine::Listeners<> click;
  Window a{&log, "a", &click}, b{&log, "b", &click};
  click.Add<&Window::OnConnectMore>(&a);
  click.Add<&Window::OnCloseAndDisconnectAll>(&b);
  click.Add<&Window::OnSure>(&b);
  click.Invoke();
  // a added a.Sure (not run this time), then b removed everything: b.Sure never ran.
  EXPECT_EQ(log, (std::vector<std::string>{"a.More", "b.CloseAll"}));
  // Zero covers a.Sure too: it was added during the call, then dropped by RemoveAll with the rest.
  EXPECT_EQ(click.count(), 0u);
  log.clear();
  click.Invoke();
  EXPECT_TRUE(log.empty());
}

TEST(UiListenersTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> log;
  Window a{&log, "a"};
  engine::Listeners<> click;
  // The throwing listener is connected first, so a.Sure in the log proves that Invoke went on
  // after the exception.
  click.Add<&Window::OnThrow>(&a);
  click.Add<&Window::OnSure>(&a);
  engine::LogCapture capture;
  click.Invoke();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
  EXPECT_EQ(log, (std::vector<std::string>{"a.Sure"}));
}

namespace {

class UiButtonTest : public uitest::UiTest {};

}  // namespace

TEST_F(UiButtonTest, AWindowReopenedBeforeItsCloseFinishedStillActsOncePerTap) {
  engine::GameObject* go = Box("btnSure", {100, 100}, {100, 100});
  go->AddComponent<engine::UiImage>();
  auto* btn = go->AddComponent<engine::Button>();
  std::vector<std::string> log;
  Window win{&log, "win"};
  btn->onClick.Add<&Window::OnSure>(&win);  // open
  btn->onClick.Add<&Window::OnSure>(&win);  // reopened: the close that removes it never ran
  Down({150, 150});
  Up({150, 150});
  EXPECT_EQ(log, (std::vector<std::string>{"win.Sure"}));
  // A button that does not react swallows the tap and runs nothing.
  btn->SetInteractable(false);
  Down({150, 150});
  Up({150, 150});
  btn->Click();
  // The log was not cleared, so the one entry is from the first tap; neither the second tap nor
  // the direct Click added to it.
  EXPECT_EQ(log.size(), 1u);
}
