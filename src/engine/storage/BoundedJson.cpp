/*
 * Parses JSON through a SAX handler that counts open containers and passes each event on to the
 * library's tree builder. An event past the cap sets a flag and returns false, which ends the
 * parse at once. ParseBoundedJson then reads that flag to tell text nested too deep from text that
 * is not JSON.
 */
#include "engine/storage/BoundedJson.h"

namespace zark::engine {

namespace {

using Json = nlohmann::json;

// The library's own value builder, stopped at the first key or value nested
// deeper than the cap: the plain parser's speed, without a callback per value.
class CappedBuilder {
 public:
  // The false keeps the builder from throwing on a syntax error; the parse then just returns
  // false.
  CappedBuilder(Json& result, int maxDepth) : build_(result, false), maxDepth_(maxDepth) {}

  bool tooDeep() const { return tooDeep_; }

  bool null() { return Fits() && build_.null(); }
  bool boolean(bool value) { return Fits() && build_.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return Fits() && build_.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Fits() && build_.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return Fits() && build_.number_float(value, text);
  }
  bool string(Json::string_t& value) { return Fits() && build_.string(value); }
  bool binary(Json::binary_t& value) { return Fits() && build_.binary(value); }
  bool key(Json::string_t& value) { return Fits() && build_.key(value); }
  bool start_object(std::size_t size) { return Open() && build_.start_object(size); }
  bool start_array(std::size_t size) { return Open() && build_.start_array(size); }
  bool end_object() {
    // Opening and closing events come in pairs, so the count returns to that of the enclosing
    // container.
    --open_;
    return build_.end_object();
  }
  bool end_array() {
    --open_;
    return build_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return build_.parse_error(position, token, error);
  }

 private:
  // A key or value lies as deep as the containers open around it.
  bool Fits() {
    // With a cap of 2, the 1 in [[1]] has two containers open around it and passes; in [[[1]]] it
    // has three and stops the parse. The third bracket itself lies at depth 2, so it still opens.
    if (open_ > maxDepth_) tooDeep_ = true;
    return !tooDeep_;
  }
  bool Open() {
    if (!Fits()) return false;
    ++open_;
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<Json> build_;
  int maxDepth_;
  int open_ = 0;
  bool tooDeep_ = false;
};

}  // namespace

nlohmann::json ParseBoundedJson(const std::string& text, int maxDepth, std::string& error) {
  Json doc;
  CappedBuilder builder(doc, maxDepth);
  const bool parsed = Json::sax_parse(text, &builder);
  // Tested before the parse result, since a stop at the cap also makes the parse return false and
  // would be reported as invalid JSON.
  if (builder.tooDeep()) {
    error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return Json(Json::value_t::discarded);
  }
  if (!parsed) {
    error = "not valid JSON";
    return Json(Json::value_t::discarded);
  }
  return doc;
}

}  // namespace zark::engine
