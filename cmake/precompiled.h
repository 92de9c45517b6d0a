// Standard and third-party headers that most files need. None of our own: they change too often.
#include <fmt/format.h>
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <numeric>
#include <optional>
#include <queue>
#include <ranges>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

// Naming the commonest instantiations here spares every file the work.
namespace fern::precompiled {
inline void Instantiate(std::vector<int>& numbers, std::vector<std::string>& texts, std::optional<std::string>& text,
                        std::optional<std::string_view>& view, std::optional<int>& number, std::optional<float>& real) {
  numbers = std::vector<int>(numbers);
  numbers.push_back(number.value_or(0));
  texts = std::vector<std::string>(texts);
  texts.push_back(text.value_or("") + std::string(view.value_or("")) + std::to_string(real.value_or(0)));
}
}  // namespace fern::precompiled
