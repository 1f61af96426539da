/*
 * Turns authored JSON into scene objects, widgets and components, collecting problems as text
 * instead of stopping at the first. One pass walks the object tree, parent before child, and notes
 * component fields and buttons for later. A second pass assigns the noted fields, and a third
 * checks the button calls against the components that now exist. The current file, place and mute
 * count are shared state that decides how a problem is worded and whether it is told.
 */
#include "engine/scene/SceneLoader.h"
#include <algorithm>

#include "engine/scene/AuthoredFields.h"
#include "engine/scene/FilePlace.h"

namespace zark::engine {

namespace {

using Json = nlohmann::json;

using Included = std::unordered_map<const Json*, SceneSource::Origin>;

// What AssignFields needs once the walk has moved on. The fields pointer leads into the JSON
// document, which has to stay alive and unmoved until then.
struct PendingFields {
  Component* component;
  const Json* fields;
  std::string where;  // with its file
  bool tell;          // false for the later copies of a repeated object
};

// Keeps the file beside the object because file_ may point to another one when CheckButtons runs.
struct PendingButton {
  const SceneObject* object;
  const std::string* file;
};

// Used in this order: Document, AssignFields, CheckButtons. It holds references and pointers to
// its constructor arguments, so those must outlive it.
class Loader {
 public:
  Loader(const std::string& file, const Included& included, Scene& scene, const ComponentFactory& factory)
      : file_(&file), included_(included), scene_(scene), factory_(factory) {}

  void Document(const Json& doc) {
    AuthoredFields::Report report = [&](const std::string& what) { Problem("", what); };
    AuthoredFields fields(doc, "", report);
    const Json* objects = fields.Raw("objects");
    fields.ReportUnknownKeys();
    Objects(*objects, scene_.root(), "objects");
  }

  void Objects(const Json& list, SceneObject& parent, const char* key) {
    if (!list.is_array()) return Problem(Inside(key), "expected an array of objects");
    // The top list is read at depth 0, so objects at level 64 are still made and a non-empty list
    // inside one of them is refused. Returning before the increment keeps depth_ in step.
    if (depth_ >= kMaxSceneDepth && !list.empty()) {
      return Problem(Inside(key), "objects nested deeper than " + std::to_string(kMaxSceneDepth) + " levels");
    }
    ++depth_;
    for (size_t i = 0; i < list.size() && !full_; ++i) {
      place_.Enter(key, i);
      // Included objects are recognised by the address of their JSON node, not by content: in a
      // copied document they would be taken for part of the outer file. An include marked as not
      // read makes no object and adds no problem here.
      if (auto it = included_.find(&list[i]); it == included_.end()) {
        Entry(list[i], parent);
      } else if (it->second.read) {
        // Problems inside an included object name its file and places in it.
        const std::string* outerFile = std::exchange(file_, &it->second.file);
        FilePlace outerPlace = std::exchange(place_, {});
        // The first new child sits at the old count. If the entry made nothing, the count has not
        // grown and there is no object to note.
        const size_t made = parent.childCount();
        Entry(list[i], parent);
        if (parent.childCount() > made) scene_.NoteSourceFile(*parent.GetChild(made), it->second.file);
        // Siblings that follow belong to the outer file again; without this their problems and
        // noted buttons would name the included one.
        file_ = outerFile;
        place_ = std::move(outerPlace);
      }
      place_.Leave();
    }
    --depth_;
  }

  void AssignFields() {
    for (const auto& p : pending_) {
      // Later copies still get their values; just their problems are kept quiet, as the first copy
      // has told them.
      muted_ = p.tell ? 0 : 1;
      const Binder* binder = scene_.BindingsOf(*p.component);
      for (const auto& [name, value] : p.fields->items()) {
        const Binder::FieldBinding* field = binder->FindField(name);
        if (!field) {
          Tell(p.where + ": " + p.component->typeName() + " has no field \"" + name + "\"");
          continue;
        }
        if (auto error = field->assign(value, scene_)) {
          Tell(p.where + ": " + p.component->typeName() + "." + name + ": " + *error);
        }
      }
    }
    muted_ = 0;
  }

  // Runs after the walk so that a call may name a component or object standing later in the file.
  // One call can yield two problems, since the object path and the target are tested apart.
  void CheckButtons() {
    for (const auto& [object, file] : buttons_) {
      file_ = file;
      for (const auto& call : object->button->calls) {
        std::string error;
        Component* target = scene_.ButtonTarget(*object, call.component, error);
        if (!call.objectPath.empty() && !scene_.Find(call.objectPath)) {
          Problem(object->Path(), "button: no object at path \"" + call.objectPath + "\"");
        }
        if (!target) {
          Problem(object->Path(), "button: " + error);
        } else if (!scene_.BindingsOf(*target)->FindHandler(call.method)) {
          Problem(object->Path(), "button: " + call.component + " has no handler " + call.method);
        }
      }
    }
  }

  std::vector<std::string> problems;

 private:
  void Tell(const std::string& problem) {
    if (muted_ == 0) problems.push_back(problem);
  }
  void Problem(const std::string& where, const std::string& what) {
    Tell(*file_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  std::string Place() const { return place_.ToString(); }
  std::string Inside(const char* key) const { return place_.Inside(key); }
  // The place of an object and its path; an included object is at the top of its file.
  std::string Where(const SceneObject& object) const {
    return place_.empty() ? object.Path() : place_.ToString() + " (" + object.Path() + ")";
  }

  // Decides how many objects one authored entry makes. Without a count it is one, under its
  // authored name; with a count the copies are named by index, a name beside it is not used, and 0
  // makes nothing.
  void Entry(const Json& authored, SceneObject& parent) {
    if (!authored.is_object()) return Problem(Place(), "expected an object");
    const auto counted = authored.find("count");
    if (counted == authored.end()) {
      const auto name = authored.find("name");
      if (name == authored.end() || !name->is_string()) {
        return Problem(Place(), "an object needs a \"name\" (or a \"count\")");
      }
      return Object(authored, parent, name->get<std::string>(), std::nullopt);
    }
    const Json& count = *counted;
    // A negative or fractional number is not unsigned to the JSON library, so -1 and 2.5 stop here
    // before get could convert them.
    if (!count.is_number_unsigned() || count.get<uint64_t>() > 10000) {
      return Problem(Place(), "\"count\" must be a whole number up to 10000");
    }
    // The copies are made from one authored object: its problems are told once.
    for (uint64_t n = 0; n < count.get<uint64_t>() && !full_; ++n) {
      // Goes up once, at the second copy: with count 3, copy 0 reports while copies 1 and 2 are
      // quiet. It is a counter, not a flag, so that a repeated object inside a muted copy can add
      // a level of its own.
      muted_ += n == 1;
      Object(authored, parent, std::to_string(n), n);
    }
    if (count.get<uint64_t>() > 1) --muted_;
  }

  // `copy` is the index of a repeated object's copy.
  void Object(const Json& authored, SceneObject& parent, const std::string& name, std::optional<uint64_t> copy) {
    if (made_ == kMaxSceneObjects) {
      // Told even from a muted copy: nested counts multiply, so the cap is
      // usually crossed in a later copy.
      full_ = true;
      problems.push_back(*file_ + ": " + Place() + " (" + parent.Path() + (parent.parent() ? "/" : "") + name +
                         "): the scene makes more than " + std::to_string(kMaxSceneObjects) + " objects");
      return;
    }
    ++made_;
    SceneObject& object = parent.AddChild(std::make_unique<SceneObject>(name));
    AuthoredFields::Report report = [&](const std::string& what) { Problem(Where(object), what); };
    AuthoredFields fields(authored, "", report);
    fields.Raw("name");   // read by Entry()
    fields.Raw("count");  // read by Entry()
    // Comes before the step, which is added to the position read here, and before the children,
    // which may copy this object's size.
    Widgets(fields, object);
    if (copy) {
      // Copy n stands n steps from the authored position: a row or column of cards.
      Vec2 step = fields.Pair("step", {});
      // For position x 10 and step x 120, copy 0 stays at 10 and copy 3 lands on 370.
      object.rect.anchoredPosition.x += step.x * static_cast<float>(*copy);
      object.rect.anchoredPosition.y += step.y * static_cast<float>(*copy);
    } else if (fields.Raw("step")) {
      Problem(Where(object), "step: only an object made with \"count\" has a step");
    }
    fields.Objects("components", [&](AuthoredFields& component) { MakeComponent(component, object); });
    if (const Json* children = fields.Raw("children")) Objects(*children, object, "children");
    fields.ReportUnknownKeys();
    // The children have to be made by now. The match is on direct children, so a deeper object of
    // that name does not count.
    if (object.scroll && !object.FindChild(object.scroll->content)) {
      Problem(Where(object), "scroll: no child named \"" + object.scroll->content + "\" to scroll");
    }
    // Muted copies are left out, so CheckButtons does not repeat the first copy's problems for
    // them.
    if (object.button && muted_ == 0) buttons_.push_back({&object, file_});
  }

  // Most widgets are filled in a local inside a callback and then stored, so an absent key leaves
  // the optional empty. Passing a member's present value as the fallback keeps the default
  // declared with the widget.
  void Widgets(AuthoredFields& in, SceneObject& o) {
    o.tag = in.Text("tag");
    o.SetActive(in.Flag("shown", true));
    bool hasRect = in.Object("rect", [&](AuthoredFields& r) {
      o.rect.size = r.Pair("size", o.rect.size);
      o.rect.anchor = r.Pair("anchor", o.rect.anchor);
      o.rect.pivot = r.Pair("pivot", o.rect.pivot);
      o.rect.anchoredPosition = r.Pair("position", o.rect.anchoredPosition);
      o.rect.scale = r.Pair("scale", o.rect.scale);
    });
    // Objects directly under the root have no grandparent and keep the default size. For others
    // the size is copied once: a label in a 200 by 50 button becomes 200 by 50, and this copy does
    // not follow a later resize.
    if (!hasRect && o.parent() && o.parent()->parent()) {
      // An object authored without a rect (a button's label, a container)
      // covers its parent.
      o.rect.size = o.parent()->rect.size;
    }
    in.Object("image", [&](AuthoredFields& w) {
      Image image;
      image.sprite = w.Text("sprite");
      image.color = w.Colour("color", image.color);
      image.enabled = w.Flag("enabled", true);
      image.fillAmount = w.Number("fill", 1.0f);
      o.image = image;
    });
    in.Object("text", [&](AuthoredFields& w) {
      Text text;
      text.text = w.Text("text");
      text.color = w.Colour("color", text.color);
      text.fontSize = w.Number("size", text.fontSize);
      text.alignment = w.Text("align", text.alignment);
      text.wrap = w.Flag("wrap", true);
      text.maxLines = std::max(0, w.Integer("lines", 0));
      o.text = text;
    });
    in.Object("slider", [&](AuthoredFields& w) {
      o.slider = Slider{w.Number("value", 0.0f), w.Number("min", 0.0f), w.Number("max", 1.0f)};
    });
    in.Object("button", [&](AuthoredFields& w) {
      Button button;
      button.interactable = w.Flag("interactable", true);
      w.Objects("onClick", [&](AuthoredFields& call) {
        std::optional<std::string> target = call.RequiredText("call");
        ButtonCall c;
        c.arg = call.Text("arg");
        c.passSelf = call.Flag("self", false);
        c.objectPath = call.Text("object");
        if (!target) return;
        // Splits at the first dot: Shop.Buy gives Shop and Buy, and A.B.C gives A and B.C. Without
        // a dot the whole text is the component and the method stays empty.
        size_t dot = target->find('.');
        c.component = target->substr(0, dot);
        c.method = dot == std::string::npos ? std::string() : target->substr(dot + 1);
        button.calls.push_back(c);
      });
      o.button = button;
    });
    in.Object("input", [&](AuthoredFields& w) { o.inputField = InputField{w.Text("text"), w.Integer("limit", 0)}; });
    in.Object("animation", [&](AuthoredFields& w) {
      Animation animation;
      animation.defaultClip = w.Text("default");
      w.Objects("clips", [&](AuthoredFields& clip) {
        AnimationClip c;
        std::optional<std::string> name = clip.RequiredText("name");
        c.loop = clip.Flag("loop", false);
        c.flash = clip.Flag("flash", false);
        clip.Objects("keys", [&](AuthoredFields& key) {
          AnimationClipKey k;
          k.time = key.Number("time", 0.0f);
          k.scale = key.Pair("scale", k.scale);
          k.position = key.Pair("position", k.position);
          k.color = key.Colour("color", k.color);
          c.keys.push_back(k);
        });
        // The keys above are read even when the name is missing, so their problems are told too,
        // but a nameless clip is not kept.
        if (!name) return;
        c.name = *name;
        animation.clips.push_back(c);
      });
      o.animation = animation;
    });
    in.Object("particles", [&](AuthoredFields& w) {
      ParticleEffect particles;
      particles.playing = w.Flag("playing", false);
      particles.style = w.Text("style");
      particles.color = w.Colour("color", particles.color);
      o.particles = particles;
    });
    in.Object("audio", [&](AuthoredFields& w) {
      // These values go in by position, so their order has to match what AudioSource expects;
      // swapping the two flags would still compile.
      o.audio =
          AudioSource{w.Text("clip"), w.Flag("loop", false), w.Flag("playOnAwake", false), w.Number("volume", 1.0f)};
    });
    in.Object("scroll", [&](AuthoredFields& w) {
      ScrollRect scroll;
      scroll.content = w.Text("content");
      scroll.horizontal = w.Flag("horizontal", true);
      scroll.vertical = w.Flag("vertical", true);
      o.scroll = scroll;
    });
    in.Object("layout", [&](AuthoredFields& w) {
      GridLayout layout{w.Number("spacing", 0.0f), w.Integer("columns", 1)};
      // Columns of 0 or -2 are reported and then set to 1, so the stored layout has at least one
      // column.
      if (layout.columns < 1) {
        Problem(Where(o), "layout.columns: must be at least 1");
        layout.columns = 1;
      }
      o.gridLayout = layout;
    });
    in.Object("fitter", [&](AuthoredFields& w) {
      o.sizeFitter = SizeFitter{w.Flag("vertical", true), w.Flag("horizontal", false)};
    });
    in.Object("canvas", [&](AuthoredFields& w) { o.canvas = Canvas{w.Integer("order", 0), w.Flag("enabled", true)}; });
    in.Object("gradient", [&](AuthoredFields& w) {
      o.gradient =
          Gradient{w.Colour("top", Color::White()), w.Colour("bottom", Color::White()), w.Flag("enabled", true)};
    });
  }

  // A missing or unknown type costs the component, not the object, which is already in the scene.
  // Copies of a repeated object each get a component of their own from the factory.
  void MakeComponent(AuthoredFields& authored, SceneObject& object) {
    std::optional<std::string> type = authored.RequiredText("type");
    const Json* fields = authored.Raw("fields");
    if (!type) return;
    auto make = factory_.find(*type);
    if (make == factory_.end()) return Problem(Where(object), "unknown component type " + *type);
    Component& component = scene_.AddComponent(object, *type, make->second());
    if (!fields) return;
    if (!fields->is_object()) return Problem(Where(object), *type + ": \"fields\" must be an object");
    // Fields are assigned once every object is made.
    pending_.push_back({&component, fields, *file_ + ": " + Where(object), muted_ == 0});
  }

  const std::string* file_;  // the file being read: the main one or an included one
  const Included& included_;
  Scene& scene_;
  const ComponentFactory& factory_;
  FilePlace place_;   // where the loader stands in file_
  size_t depth_ = 0;  // of the objects being made, across included files
  int muted_ = 0;     // > 0 while making the second and later copies of a repeated object
  size_t made_ = 0;
  bool full_ = false;  // the scene reached kMaxSceneObjects; nothing more is made
  std::vector<PendingFields> pending_;
  std::vector<PendingButton> buttons_;
};

// A document without the objects key is refused before the scene is touched, since Document uses
// that key without a test. The button check comes last because it needs the components and the
// unmuted state that AssignFields leaves behind.
std::vector<std::string> Build(const Json& doc, const std::string& file, const Included& included, Scene& scene,
                               const ComponentFactory& factory) {
  if (!doc.is_object() || !doc.contains("objects")) return {file + ": expected {\"objects\": [...]}"};
  Loader loader(file, included, scene, factory);
  loader.Document(doc);
  loader.AssignFields();
  loader.CheckButtons();
  return loader.problems;
}

}  // namespace

std::vector<std::string> LoadScene(const SceneSource& source, Scene& scene, const ComponentFactory& factory) {
  std::vector<std::string> problems = source.problems;
  // A discarded document has no JSON to walk, so the reading problems are returned by themselves
  // and the scene stays as it was.
  if (source.doc.is_discarded()) return problems;
  std::vector<std::string> more = Build(source.doc, source.file, source.included, scene, factory);
  problems.insert(problems.end(), more.begin(), more.end());
  return problems;
}

std::vector<std::string> LoadScene(const nlohmann::json& doc, const std::string& fileLabel, Scene& scene,
                                   const ComponentFactory& factory) {
  // With no entries in the map, Objects takes each array element as written in this one file.
  static const Included none;
  return Build(doc, fileLabel, none, scene, factory);
}

}  // namespace zark::engine
