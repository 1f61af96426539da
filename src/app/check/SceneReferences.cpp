/*
 * Walks the authored scene's JSON and gathers the values that must exist elsewhere, each with the
 * place that names it. WalkObjects goes through the object tree and builds the path of names, and
 * the two public functions supply what to do at each object. SceneAssets also uses WalkStrings to
 * search inside an object's own fields. Parts of an unexpected shape are mostly passed over rather
 * than reported.
 */
#include "app/check/SceneReferences.h"

#include <functional>

namespace zark::app {

namespace {

using Json = nlohmann::json;
using ObjectVisit = std::function<void(const Json& object, const std::string& path)>;

// Calls `visit` for each screen object of the tree with its path of names;
// an object without a name (a repeated card) is shown by its position.
void WalkObjects(const Json& objects, const std::string& parent, const ObjectVisit& visit) {
  if (!objects.is_array()) return;
  for (size_t i = 0; i < objects.size(); ++i) {
    const Json& authored = objects[i];
    if (!authored.is_object()) continue;
    // The position counts every entry of the array, even skipped ones, so it matches the file: the
    // third entry under "Canvas", if nameless, is "Canvas/#2".
    std::string name = authored.contains("name") && authored["name"].is_string() ? authored["name"].get<std::string>()
                                                                                 : "#" + std::to_string(i);
    std::string path = parent.empty() ? name : parent + "/" + name;
    visit(authored, path);
    if (authored.contains("children")) WalkObjects(authored["children"], path, visit);
  }
}

// Calls `visit` for every string inside `value` with its JSON path.
void WalkStrings(const Json& value, const std::string& path,
                 const std::function<void(const std::string&, const std::string&)>& visit) {
  if (value.is_string()) {
    visit(value.get_ref<const std::string&>(), path);
  } else if (value.is_object()) {
    // Keys are joined with dots and array positions go in brackets, giving paths such as
    // "image.sprite" or "components[0].fields.key".
    for (auto it = value.begin(); it != value.end(); ++it)
      WalkStrings(it.value(), path.empty() ? it.key() : path + "." + it.key(), visit);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) WalkStrings(value[i], path + "[" + std::to_string(i) + "]", visit);
  }
}

bool EndsWith(const std::string& text, const char* suffix) {
  const std::string s = suffix;
  // The length is compared first: for a shorter text the subtraction would wrap round and compare
  // would throw.
  return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

const Json& Objects(const Json& scene) {
  // Static, because the function returns a reference that must outlive the call.
  static const Json none = Json::array();
  return scene.is_object() && scene.contains("objects") ? scene["objects"] : none;
}

}  // namespace

std::vector<SceneReference> TranslatedLabelKeys(const Json& scene) {
  std::vector<SceneReference> keys;
  WalkObjects(Objects(scene), "", [&](const Json& object, const std::string& path) {
    const Json& components = object.value("components", Json::array());
    if (!components.is_array()) return;
    for (const Json& c : components) {
      // A component without a type yields null here, which is unequal to the name, so it is
      // skipped like any other type.
      if (!c.is_object() || c.value("type", Json()) != "TextTranslator") continue;
      const Json& fields = c.value("fields", Json::object());
      if (fields.is_object() && fields.contains("key") && fields["key"].is_string()) {
        keys.push_back({fields["key"].get<std::string>(), path});
      }
    }
  });
  return keys;
}

std::vector<SceneReference> SceneAssets(const Json& scene) {
  std::vector<SceneReference> assets;
  WalkObjects(Objects(scene), "", [&](const Json& object, const std::string& path) {
    for (auto it = object.begin(); it != object.end(); ++it) {
      // WalkObjects visits the children itself; searching them here too would list an asset again
      // for each ancestor of its object.
      if (it.key() == "children") continue;
      WalkStrings(it.value(), it.key(), [&](const std::string& text, const std::string& inside) {
        if (EndsWith(text, ".png") || EndsWith(text, ".wav")) assets.push_back({text, path + " " + inside});
      });
    }
  });
  return assets;
}

}  // namespace zark::app
