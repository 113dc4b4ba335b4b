// A stand-in for libcanberra with the two entry points the program calls, which records what
// it is asked to play instead of playing it. The test reads the record through the functions
// at the end.

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct Record {
    int contexts = 0;
    int plays = 0;
    bool failCreate = false;
    std::string eventId;
    std::string cacheControl;
    int properties = 0; // key and value pairs of the last play, up to the terminating null
};

Record& record() {
    static Record r;
    return r;
}

int context;

} // namespace

extern "C" {

__attribute__((visibility("default"))) int ca_context_create(void** c) {
    if (record().failCreate)
        return -1;
    ++record().contexts;
    *c = &context;
    return 0;
}

__attribute__((visibility("default"))) int ca_context_play(void* c, std::uint32_t id, ...) {
    if (c != &context || id != 0)
        return -2;
    Record& r = record();
    ++r.plays;
    r.properties = 0;
    va_list args;
    va_start(args, id);
    while (const char* key = va_arg(args, const char*)) {
        const char* value = va_arg(args, const char*);
        ++r.properties;
        if (std::strcmp(key, "event.id") == 0)
            r.eventId = value;
        else if (std::strcmp(key, "canberra.cache-control") == 0)
            r.cacheControl = value;
    }
    va_end(args);
    return 0;
}

__attribute__((visibility("default"))) int fake_canberra_contexts() {
    return record().contexts;
}
__attribute__((visibility("default"))) int fake_canberra_plays() {
    return record().plays;
}
__attribute__((visibility("default"))) int fake_canberra_properties() {
    return record().properties;
}
__attribute__((visibility("default"))) const char* fake_canberra_event_id() {
    return record().eventId.c_str();
}
__attribute__((visibility("default"))) const char* fake_canberra_cache_control() {
    return record().cacheControl.c_str();
}
__attribute__((visibility("default"))) void fake_canberra_fail_create(bool fail) {
    record().failCreate = fail;
}
}
