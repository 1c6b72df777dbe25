#pragma once
// The view framework's small vocabulary, shared by every screen.
#include <functional>

namespace app {

// The game's parameterless callback, held by toasts, message boxes and screens.
using Callback = std::function<void()>;

// The root a view lives under; Fixed views never go on the view stack.
enum class UIType { Normal = 0, Fixed = 1, PopUp = 2 };

// HideOther: showing the view hides every shown view below it on the stack.
enum class UIMode { None = 0, HideOther = 1 };

// Declared for completeness; nothing reads it.
enum class UICollider { None = 0 };

}  // namespace app
