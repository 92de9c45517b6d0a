#pragma once

#include <any>
#include <utility>
#include <vector>

#include "base/delegate.h"
#include "base/lists.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "core/logger.h"

// A hierarchical state machine. T is the owner, which every entry, exit and update receives; Content is what a
// transition hands to the states that it joins.
namespace fern {

template <class T, class Content = std::any>
class State;
template <class T, class Content = std::any>
class StateMachine;

// A guarded way from one state to another. A guard may rewrite EntryParameter just before it answers true.
template <class T, class Content = std::any>
class Transition : public Object {
 public:
  using Node = State<T, Content>;

  Transition() = default;
  Transition(Ref<Node> from, Ref<Node> to, Delegate<bool()> guard, Content entryParameter = {},
             Content exitParameter = {})
      : FromState(std::move(from)),
        ToState(std::move(to)),
        EntryParameter(std::move(entryParameter)),
        ExitParameter(std::move(exitParameter)),
        onCanTransition(std::move(guard)) {}

  virtual bool CanTransition() { return onCanTransition(); }
  // Runs when the transition is taken, before its source is left.
  virtual void TransitionEnd() { onTransitionEnd(); }

  Ref<Node> FromState;
  Ref<Node> ToState;
  Content EntryParameter{};
  Content ExitParameter{};
  Delegate<bool()> onCanTransition;
  Action<> onTransitionEnd;
};

// One behaviour of the owner. Derived states override Entry, Exit and Update, and call the base first.
template <class T, class Content>
class State : public Object {
 public:
  using Link = Transition<T, Content>;

  explicit State(int id) : stateID(id) {}

  int StateID() const { return stateID; }
  // The machine that the state is registered in, or null.
  StateMachine<T, Content>* Machine() const { return machine; }

  // Transitions are tried in the order in which they were added.
  const std::vector<Ptr<Link>>& Transitions() const { return transitions; }
  void AddTransition(const Ptr<Link>& transition) {
    if (transition && !Contains(transitions, transition)) transitions.push_back(transition);
  }
  // Adds a transition to another state of the same machine; nothing, when the machine has no such state. The entry
  // parameter is asked for each time the guard holds.
  Ptr<Link> AddTransition(int toStateID, Delegate<bool()> guard, Delegate<Content()> entryParameter = {}) {
    const Ptr<State> target = Require(machine).GetState(toStateID);
    if (!target) return nullptr;
    const Ptr<Link> transition = Make<Link>(this, target, std::move(guard));
    if (entryParameter) {
      Link* link = transition.Get();
      link->onTransitionEnd = {link, [link, entryParameter] { link->EntryParameter = entryParameter(); }};
    }
    AddTransition(transition);
    return transition;
  }

  virtual void Entry(T& obj, const Content& content) { onEntry(obj, content); }
  virtual void Exit(T& obj, const Content& content) { onExit(obj, content); }
  virtual void Update(T& obj) { onUpdate(obj); }

  // Optional extra work, for a state too small to deserve a class.
  Action<T&, Content> onEntry;
  Action<T&, Content> onExit;
  Action<T&> onUpdate;

 private:
  friend class StateMachine<T, Content>;

  int stateID;
  StateMachine<T, Content>* machine = nullptr;
  std::vector<Ptr<Link>> transitions;
};

// Owns states and switches between them. It starts on its first update, in the first state registered, and is itself a
// state, so that machines nest. Register every state before adding transitions.
template <class T, class Content>
class StateMachine : public State<T, Content> {
 public:
  using Node = State<T, Content>;
  using Link = Transition<T, Content>;

  explicit StateMachine(int id = 0) : Node(id) {}
  ~StateMachine() override {
    for (const auto& [id, state] : states) state->machine = nullptr;
  }

  // The first registration of an id stays.
  void RegisterState(const Ptr<Node>& state) {
    if (!state || !states.TryAdd(state->StateID(), state)) return;
    if (!DefaultState) DefaultState = state;
    state->machine = this;
  }
  Ptr<Node> GetState(int id) const { return states.GetOr(id); }
  // The current state cannot be removed.
  void RemoveState(Ptr<Node> state) {
    if (!state || state == currentState || GetState(state->StateID()) != state) return;
    state->machine = nullptr;
    states.Remove(state->StateID());
    if (state == DefaultState) DefaultState = states.Empty() ? nullptr : states.begin()->second;
  }

  const Ptr<Node>& CurrentState() const { return currentState; }
  const Ptr<Node>& PreviousState() const { return previousState; }
  const Ptr<Link>& CurrentTransition() const { return currentTransition; }

  // A machine that is left and entered again resumes in the state that it was in.
  void Entry(T& obj, const Content& content) override {
    Node::Entry(obj, content);
    if (currentState) currentState->Entry(obj, content);
  }
  void Exit(T& obj, const Content& content) override {
    Node::Exit(obj, content);
    if (currentState) currentState->Exit(obj, content);
  }
  void Update(T& obj) override { MachineUpdate(obj); }

  void MachineUpdate(T& obj) {
    if (CheckTransition(obj) && IgnoreTranslationUpdate) return;
    Node::Update(obj);
    if (currentState) currentState->Update(obj);
  }

  // Takes transitions for as long as a guard holds; answers whether it took any.
  bool CheckTransition(T& obj) {
    if (!currentState) {
      if (!DefaultState) return false;
      currentState = DefaultState;
      currentState->Entry(obj, DefaultEntryParameter);
    }
    for (int taken = 0; taken < kLongestChain; ++taken) {
      const Ptr<Link> open = FirstOpenTransition();
      if (!open) return taken > 0;
      currentTransition = open;
      open->TransitionEnd();
      TransitionOver(obj);
      if (!open->FromState || !open->ToState) break;
    }
    return true;
  }

  Ptr<Node> DefaultState;
  Content DefaultEntryParameter{};
  // Whether an update that switched state skips the new state's own update.
  bool IgnoreTranslationUpdate = false;

 protected:
  virtual void TransitionOver(T& obj) {
    const Ptr<Link> transition = currentTransition;
    currentState->Exit(obj, transition->ExitParameter);
    if (!transition->FromState || !transition->ToState) {
      Logger::LogError(Logger::StrConcat("跳转失败 当前状态[", currentState->StateID(), "]"));
      return;
    }
    previousState = transition->FromState.Lock();
    currentState = transition->ToState.Lock();
    currentState->Entry(obj, transition->EntryParameter);
  }

 private:
  // A cycle of guards that all hold goes on in the next update, so that it cannot hang the frame.
  static constexpr int kLongestChain = 64;

  Ptr<Link> FirstOpenTransition() const {
    const std::vector<Ptr<Link>>& candidates = currentState->Transitions();
    for (size_t i = 0; i < candidates.size(); ++i) {
      if (candidates[i]->CanTransition()) return candidates[i];
    }
    return nullptr;
  }

  OrderedMap<int, Ptr<Node>> states;
  Ptr<Node> currentState;
  Ptr<Node> previousState;
  Ptr<Link> currentTransition;
};

}  // namespace fern
