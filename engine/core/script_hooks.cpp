/*
 * Keeps one current script model without owning it; a later registration replaces it, and
 * unregistering a replaced model changes nothing.
 */
#include "engine/core/script_hooks.h"

namespace engine {
namespace {
ScriptModel* g_model = nullptr;
}

ScriptModel* ScriptModel::Current() { return g_model; }
void ScriptModel::Register(ScriptModel* model) { g_model = model; }
void ScriptModel::Unregister(ScriptModel* model) {
  if (g_model == model) g_model = nullptr;
}

}  // namespace engine
