#pragma once

namespace fern {

// Something that is told when the player logs out, so that nothing of one account reaches the next.
class IChangeUser {
 public:
  virtual ~IChangeUser() = default;
  virtual void ChangeUser() = 0;
};

// A service that GameServer holds. It is told twice at each logout.
class IServiceHandler : public IChangeUser {};

}  // namespace fern
