#include "engine/scene/SceneLoader.h"

#include <set>

namespace zark::engine {

namespace {

using Json = nlohmann::json;

struct PendingFields {
  Component* component;
  const Json* fields;
  std::string where;
};

class Loader {
 public:
  Loader(const std::string& file, Scene& scene, const ComponentFactory& factory)
      : file_(file), scene_(scene), factory_(factory) {}

  void Objects(const Json& list, SceneObject& parent, const std::string& where) {
    if (!list.is_array()) return Problem(where, "expected an array of objects");
    for (size_t i = 0; i < list.size(); ++i) {
      const Json& spec = list[i];
      std::string here = where + "[" + std::to_string(i) + "]";
      if (!spec.is_object()) {
        Problem(here, "expected an object");
        continue;
      }
      if (spec.contains("count")) {
        const Json& count = spec["count"];
        if (!count.is_number_unsigned() || count.get<uint64_t>() > 10000) {
          Problem(here, "\"count\" must be a whole number up to 10000");
          continue;
        }
        for (uint64_t n = 0; n < count.get<uint64_t>(); ++n) Object(spec, parent, std::to_string(n), here);
      } else if (!spec.contains("name") || !spec["name"].is_string()) {
        Problem(here, "an object needs a \"name\" (or a \"count\")");
      } else {
        Object(spec, parent, spec["name"].get<std::string>(), here);
      }
    }
  }

  void AssignFields() {
    for (const auto& p : pending_) {
      const Binder* binder = scene_.BindingsOf(*p.component);
      for (const auto& [name, value] : p.fields->items()) {
        const Binder::FieldBinding* field = binder->FindField(name);
        if (!field) {
          Problem(p.where, p.component->typeName() + " has no field \"" + name + "\"");
          continue;
        }
        if (auto error = field->assign(value, scene_)) {
          Problem(p.where, p.component->typeName() + "." + name + ": " + *error);
        }
      }
    }
  }

  void CheckButtons(const SceneObject& object) {
    if (object.button) {
      for (const auto& call : object.button->calls) {
        std::string error;
        Component* target = scene_.ButtonTarget(object, call.component, error);
        if (!call.objectPath.empty() && !scene_.Find(call.objectPath)) {
          Problem(object.Path(), "button: no object at path \"" + call.objectPath + "\"");
        }
        if (!target) {
          Problem(object.Path(), "button: " + error);
        } else if (!scene_.BindingsOf(*target)->FindHandler(call.method)) {
          Problem(object.Path(), "button: " + call.component + " has no handler " + call.method);
        }
      }
    }
    for (const auto& child : object.children()) CheckButtons(*child);
  }

  std::vector<std::string> problems;

 private:
  void Problem(const std::string& where, const std::string& what) {
    problems.push_back(file_ + ": " + where + ": " + what);
  }

  static const std::set<std::string>& KnownKeys() {
    static const std::set<std::string> keys = {
        "name",      "count",     "tag",    "shown",  "rect",     "image",    "text",
        "slider",    "button",    "input",  "animation", "particles", "audio", "scroll", "layout",
        "fitter",    "canvas",    "gradient", "children", "components"};
    return keys;
  }

  static Vec2 ReadVec2(const Json& v, Vec2 fallback) {
    if (!v.is_array() || v.size() != 2) return fallback;
    return {v[0].get<float>(), v[1].get<float>()};
  }

  static Color ReadColor(const Json& v, Color fallback) {
    if (!v.is_array() || v.size() < 3) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
  }

  void Object(const Json& spec, SceneObject& parent, const std::string& name, const std::string& where) {
    SceneObject& object = parent.AddChild(std::make_unique<SceneObject>(name));
    std::string here = where + " (" + object.Path() + ")";
    for (const auto& [key, value] : spec.items()) {
      if (!KnownKeys().count(key)) Problem(here, "unknown key \"" + key + "\"");
    }
    try {
      Widgets(spec, object);
    } catch (const Json::exception& e) {
      Problem(here, std::string("bad widget value: ") + e.what());
    }
    if (spec.contains("components")) Components(spec["components"], object, here);
    if (spec.contains("children")) Objects(spec["children"], object, here + ".children");
    if (object.scroll && !object.FindChild(object.scroll->content)) {
      Problem(here, "scroll: no child named \"" + object.scroll->content + "\" to scroll");
    }
  }

  void Widgets(const Json& spec, SceneObject& o) {
    o.tag = spec.value("tag", std::string());
    o.SetActive(spec.value("shown", true));
    if (const auto r = spec.find("rect"); r != spec.end()) {
      o.rect.size = ReadVec2(r->value("size", Json()), o.rect.size);
      o.rect.anchor = ReadVec2(r->value("anchor", Json()), o.rect.anchor);
      o.rect.pivot = ReadVec2(r->value("pivot", Json()), o.rect.pivot);
      o.rect.anchoredPosition = ReadVec2(r->value("position", Json()), o.rect.anchoredPosition);
      o.rect.scale = ReadVec2(r->value("scale", Json()), o.rect.scale);
    } else if (o.parent() && o.parent()->parent()) {
      // An object authored without a rect (a button's label, a container)
      // covers its parent.
      o.rect.size = o.parent()->rect.size;
    }
    if (const auto w = spec.find("image"); w != spec.end()) {
      Image image;
      image.sprite = w->value("sprite", std::string());
      image.color = ReadColor(w->value("color", Json()), image.color);
      image.enabled = w->value("enabled", true);
      image.fillAmount = w->value("fill", 1.0f);
      o.image = image;
    }
    if (const auto w = spec.find("text"); w != spec.end()) {
      Text text;
      text.text = w->value("text", std::string());
      text.color = ReadColor(w->value("color", Json()), text.color);
      text.fontSize = w->value("size", text.fontSize);
      text.alignment = w->value("align", text.alignment);
      text.wrap = w->value("wrap", true);
      o.text = text;
    }
    if (const auto w = spec.find("slider"); w != spec.end()) {
      o.slider = Slider{w->value("value", 0.0f), w->value("min", 0.0f), w->value("max", 1.0f)};
    }
    if (const auto w = spec.find("button"); w != spec.end()) {
      Button button;
      button.interactable = w->value("interactable", true);
      for (const auto& call : w->value("onClick", Json::array())) {
        std::string target = call.at("call").get<std::string>();
        size_t dot = target.find('.');
        ButtonCall c;
        c.component = target.substr(0, dot);
        c.method = dot == std::string::npos ? std::string() : target.substr(dot + 1);
        c.arg = call.value("arg", std::string());
        c.passSelf = call.value("self", false);
        c.objectPath = call.value("object", std::string());
        button.calls.push_back(c);
      }
      o.button = button;
    }
    if (const auto w = spec.find("input"); w != spec.end()) {
      o.inputField = InputField{w->value("text", std::string()), w->value("limit", 0)};
    }
    if (const auto w = spec.find("animation"); w != spec.end()) {
      Animation animation;
      animation.defaultClip = w->value("default", std::string());
      for (const auto& clip : w->value("clips", Json::array())) {
        AnimationClip c;
        c.name = clip.at("name").get<std::string>();
        c.loop = clip.value("loop", false);
        for (const auto& key : clip.value("keys", Json::array())) {
          AnimationClipKey k;
          k.time = key.value("time", 0.0f);
          k.scale = ReadVec2(key.value("scale", Json()), k.scale);
          k.position = ReadVec2(key.value("position", Json()), k.position);
          k.color = ReadColor(key.value("color", Json()), k.color);
          c.keys.push_back(k);
        }
        animation.clips.push_back(c);
      }
      o.animation = animation;
    }
    if (const auto w = spec.find("particles"); w != spec.end()) {
      ParticleEffect particles;
      particles.playing = w->value("playing", false);
      particles.style = w->value("style", std::string());
      particles.color = ReadColor(w->value("color", Json()), particles.color);
      o.particles = particles;
    }
    if (const auto w = spec.find("audio"); w != spec.end()) {
      o.audio = AudioSource{w->value("clip", std::string()), w->value("loop", false), w->value("playOnAwake", false),
                            w->value("volume", 1.0f)};
    }
    if (const auto w = spec.find("scroll"); w != spec.end()) {
      ScrollRect scroll;
      scroll.content = w->value("content", std::string());
      scroll.horizontal = w->value("horizontal", true);
      scroll.vertical = w->value("vertical", true);
      o.scroll = scroll;
    }
    if (const auto w = spec.find("layout"); w != spec.end()) o.verticalLayout = VerticalLayout{w->value("spacing", 0.0f)};
    if (const auto w = spec.find("fitter"); w != spec.end()) {
      o.sizeFitter = SizeFitter{w->value("vertical", true), w->value("horizontal", false)};
    }
    if (const auto w = spec.find("canvas"); w != spec.end()) o.canvas = Canvas{w->value("order", 0)};
    if (const auto w = spec.find("gradient"); w != spec.end()) {
      o.gradient = Gradient{ReadColor(w->value("top", Json()), Color::White()),
                            ReadColor(w->value("bottom", Json()), Color::White()), w->value("enabled", true)};
    }
  }

  void Components(const Json& list, SceneObject& object, const std::string& where) {
    if (!list.is_array()) return Problem(where, "\"components\" must be an array");
    for (const auto& spec : list) {
      if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
        Problem(where, "a component needs a \"type\"");
        continue;
      }
      std::string type = spec["type"].get<std::string>();
      auto make = factory_.find(type);
      if (make == factory_.end()) {
        Problem(where, "unknown component type " + type);
        continue;
      }
      Component& component = scene_.AddComponent(object, type, make->second());
      if (auto fields = spec.find("fields"); fields != spec.end()) {
        if (fields->is_object()) {
          pending_.push_back({&component, &*fields, where});
        } else {
          Problem(where, type + ": \"fields\" must be an object");
        }
      }
    }
  }

  const std::string& file_;
  Scene& scene_;
  const ComponentFactory& factory_;
  std::vector<PendingFields> pending_;
};

}  // namespace

std::vector<std::string> LoadScene(const nlohmann::json& doc, const std::string& fileLabel, Scene& scene,
                                   const ComponentFactory& factory) {
  Loader loader(fileLabel, scene, factory);
  if (!doc.is_object() || !doc.contains("objects")) return {fileLabel + ": expected {\"objects\": [...]}"};
  loader.Objects(doc["objects"], scene.root(), "objects");
  loader.AssignFields();
  loader.CheckButtons(scene.root());
  return loader.problems;
}

}  // namespace zark::engine
