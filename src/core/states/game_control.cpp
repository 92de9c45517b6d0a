/*
 * Drives the game's state machine and routes gestures to whichever state is current. Construction
 * creates the application handlers and hooks the gesture events; afterwards states are registered,
 * BindingGameState links them, and Update runs the machine.
 */
#include "core/states/game_control.h"

#include "core/states/application_handlers.h"
#include "map/input/gesture_dispatcher.h"

namespace fern {
namespace {

Ref<GameControl> self;

// Args is deduced from both the event and the hook, so their parameter lists must match exactly.
// The current state is looked up at each gesture, and gestures are dropped while it is still
// loading.
template <class... Args>
void Forward(GameControl& control, Event<void(Args...)>& gesture, void (IGameInput::*hook)(Args...)) {
  gesture.Add({&control, [&control, hook](Args... args) {
                 // Unary * binds tighter than .*, so the pointer is dereferenced first and the
                 // hook then called virtually on the state.
                 if (control.IsLegitimacy()) (*control.CurrentState().*hook)(args...);
               }});
}

}  // namespace

GameControl::GameControl() {
  self = this;
  handlers = Make<ApplicationHandlers>();
  ListenToGestures();
}

GameControl::~GameControl() = default;

Ref<GameControl> GameControl::Self() { return self; }

int GameControl::GetCurrentStateId() {
  return self && self->root.CurrentState() ? self->root.CurrentState()->StateID() : -1;
}

void GameControl::BindingGameState() {
  // AddTransition returns null for a target that is not registered yet, so running this too early
  // would lose links.
  for (const Ptr<GameState>& state : states) state->BindStateTransiform();
}

Ptr<GameState> GameControl::CurrentState() const { return root.CurrentState().As<GameState>(); }

bool GameControl::IsLegitimacy() const {
  const Ptr<GameState> current = CurrentState();
  return current && current->IsLoaded();
}

void GameControl::Update() { root.Update(*this); }

void GameControl::Release() { handlers->Release(); }

// Each id must be new: the machine keeps the first state of an id, and a later one would have no
// machine when its transitions are bound.
void GameControl::Register(const Ptr<GameState>& state) {
  root.RegisterState(state);
  states.push_back(state);
}

void GameControl::ListenToGestures() {
  Forward(*this, GestureDispatcher::onClick, &IGameInput::OnGestureClick);
  Forward(*this, GestureDispatcher::onDown, &IGameInput::OnGestureDown);
  Forward(*this, GestureDispatcher::onUp, &IGameInput::OnGestureUp);
  Forward(*this, GestureDispatcher::onDoubleClick, &IGameInput::OnGestureDoubleClick);
  Forward(*this, GestureDispatcher::onDrag, &IGameInput::OnGestureDrag);
  Forward(*this, GestureDispatcher::onBeginPinch, &IGameInput::OnGestureBeginPinch);
  Forward(*this, GestureDispatcher::onPinch, &IGameInput::OnGesturePinch);
  Forward(*this, GestureDispatcher::onEndPinch, &IGameInput::OnGestureEndPinch);
  Forward(*this, GestureDispatcher::onDragEnd, &IGameInput::OnGestureDragEnd);
  Forward(*this, GestureDispatcher::onLongPress, &IGameInput::OnGestureLongPress);
}

}  // namespace fern
