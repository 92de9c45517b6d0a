/*
 * Counts the owners of objects and tells watchers when one has died. Hold retains and releases,
 * while Watch shares a life token that can outlast the object. When the last owner of a heap
 * object leaves, its token goes dead at once. On the main thread the object is then queued until
 * FreeReleasedObjects; on another thread it is deleted immediately.
 */
#include "base/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "base/errors.h"
#include "base/text.h"

namespace fern {
namespace {

// Objects are first used on the main thread, at the latest while the program's statics are set up.
bool OnMainThread() {
  static const std::thread::id mainThread = std::this_thread::get_id();
  return std::this_thread::get_id() == mainThread;
}
[[maybe_unused]] const bool kMainThreadKnown = OnMainThread();

// Never destroyed, because statics let go of their objects in no useful order.
std::vector<const Object*>& ReleasedObjects() {
  static auto* objects = new std::vector<const Object*>();
  return *objects;
}

// The object has one share in the token and each Watch another; whoever leaves last deletes it.
void Drop(detail::LifeToken* token) {
  if (token && --token->holders == 0) delete token;
}

}  // namespace

Object::~Object() {
  SetAlive(false);
  Drop(lifeToken);
}

std::string Object::TypeName() const { return fern::TypeName(typeid(*this)); }

// Ends the life for good: lifeEnded stops Retain from reviving the token.
void Object::Expire() {
  lifeEnded = true;
  SetAlive(false);
}

void Object::Retain() const {
  // A new owner may take up an object that is still queued, and its watchers then see it alive
  // again.
  if (ownerCount++ == 0 && awaitingFree) SetAlive(!lifeEnded);
}

void Object::Release() const {
  if (--ownerCount != 0 || !madeOnHeap) return;
  SetAlive(false);
  // An object that was revived and released again is already in the queue; a second entry would
  // delete it twice.
  if (awaitingFree) return;
  awaitingFree = true;
  if (OnMainThread()) {
    ReleasedObjects().push_back(this);
  } else {
    delete this;
  }
}

void Object::SetAlive(bool alive) const {
  if (detail::LifeToken* token = lifeToken) token->alive = alive;
}

detail::LifeToken* Object::Token() const {
  detail::LifeToken* token = lifeToken;
  if (token) return token;
  auto* fresh = new detail::LifeToken();
  fresh->alive = !lifeEnded && !(madeOnHeap && ownerCount == 0);
  // Threads may race to make the first token. The loser deletes its own and returns the winner's,
  // which the failed exchange has loaded into token.
  if (lifeToken.compare_exchange_strong(token, fresh)) return fresh;
  delete fresh;
  return token;
}

void FreeReleasedObjects() {
  // Freeing an object releases what it holds, so the list grows while it is walked.
  std::vector<const Object*>& released = ReleasedObjects();
  // Walks by index, because growth can move the storage and invalidate iterators.
  for (size_t i = 0; i < released.size(); ++i) {
    const Object* object = released[i];
    if (object->ownerCount == 0) {
      delete object;
    } else {
      // It has an owner again, so it leaves the queue, and clearing the flag lets a later Release
      // queue it anew.
      object->awaitingFree = false;
    }
  }
  released.clear();
}

size_t ObjectsAwaitingFree() { return ReleasedObjects().size(); }

std::string TypeName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  // The longer scope goes first; otherwise removing "fern::" would leave "platform::" behind.
  for (const char* scope : {"(anonymous namespace)::", "fern::platform::", "fern::"})
    name = ReplaceAll(name, scope, "");
  return name;
}

namespace detail {

Hold::Hold(const Object* held) : object(held) {
  if (object) object->Retain();
}

Hold::Hold(const Hold& other) : Hold(other.object) {}

Hold::Hold(Hold&& other) noexcept : object(other.object) { other.object = nullptr; }

// The parameter already holds the new object, and takes the old one away to release on return, so
// self-assignment is harmless.
Hold& Hold::operator=(Hold other) noexcept {
  std::swap(object, other.object);
  return *this;
}

Hold::~Hold() {
  if (object) object->Release();
}

Watch::Watch(const Object* watched) : object(watched), token(watched ? watched->Token() : nullptr) {
  if (token) ++token->holders;
}

Watch::Watch(const Watch& other) : object(other.object), token(other.token) {
  if (token) ++token->holders;
}

// The source keeps its pointer but loses its token, and Alive then gives null.
Watch::Watch(Watch&& other) noexcept : object(other.object), token(other.token) { other.token = nullptr; }

Watch& Watch::operator=(Watch other) noexcept {
  object = other.object;
  std::swap(token, other.token);
  return *this;
}

Watch::~Watch() { Drop(token); }

const Object* Watch::Alive() const { return token && token->alive ? object : nullptr; }

void ThrowEmptyHandle() { throw NullError("An empty handle was dereferenced"); }

void ThrowBadCast(const Object& object, const std::type_info& wanted) {
  throw CastError("A " + object.TypeName() + " was taken for a " + TypeName(wanted));
}

void Adopt(Object& object) {
  // Until this is set, Release never frees the object, so a Hold taken and dropped during
  // construction does not destroy it.
  object.madeOnHeap = true;
  object.OnMade();
}

}  // namespace detail
}  // namespace fern
