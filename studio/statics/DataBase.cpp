/*
 * Decodes JSON tables into rows and files them by type, then by id, key or both, inside one object
 * held by the running engine's service registry. The templated Parse supplies the row type and
 * decoder, and ParseTable does the filing. Lookups choose the type's index first and then the row,
 * giving a null pointer if either is absent. Any access, even a lookup, creates the registry on
 * first use.
 */
#include "studio/statics/DataBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "studio/util/JsonFieldDecoder.h"

namespace Quillfern::Statics {

DataBase::DataBase() = default;

DataBase::~DataBase() = default;

DataBase& DataBase::State() {
    Engine::ServiceRegistry& services = Engine::Runtime::Current().Services();
    if (auto* state = services.Find<DataBase>()) return *state;
    // The constructor is private, so std::make_unique could not call it.
    return services.Set(std::unique_ptr<DataBase>(new DataBase()));
}

bool DataBase::Initialized() { return State()._initialized; }

void DataBase::SetInitialized() { State()._initialized = true; }

void DataBase::ParseTable(std::type_index type, const std::string& typeName, std::string_view jsonString,
                          const std::function<std::shared_ptr<Data>(const nlohmann::json&)>& decodeRow) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an array
    // and so falls into the error branch below.
    const nlohmann::json document = nlohmann::json::parse(jsonString, nullptr, false);
    if (!document.is_array() || document.size() < 2) {
        Engine::Debug::LogError("Static - " + typeName + "이 비어있습니다.");
        return;
    }
    const nlohmann::json& header = document[0];
    const bool byId = header.contains("id");
    const bool byKey = header.contains("key");
    if (!byId && !byKey) {
        Engine::Debug::LogError("[DataBase.Parse] " + typeName +
                                ": the header row names neither \"id\" nor \"key\"; no row can be looked up.");
        return;
    }
    DataBase& state = State();
    // operator[] creates the index even if no row ends up in it. Pointers to unordered_map values
    // survive rehashing, so both stay good throughout the loop.
    Index<int>* ids = byId ? &state.object_set_by_id[type] : nullptr;
    Index<std::string>* keys = byKey ? &state.object_set_by_key[type] : nullptr;
    int skipped = 0;
    for (std::size_t i = 1; i < document.size(); ++i) {
        const nlohmann::json& row = document[i];
        if (!row.is_object()) {
            ++skipped;
            continue;
        }
        // Decoded once per row, so both indexes share a single object.
        std::shared_ptr<Data> data = decodeRow(row);
        if (ids) {
            const auto idIt = row.find("id");
            // Filing uses the id in the JSON, not data->id, so a change made by ParseJson does not
            // affect the lookup. A missing id reads as 0: a row with only the key "a" goes into
            // the key index alone, and a row with neither is dropped without counting as skipped.
            const int id = idIt == row.end() ? 0 : Util::JsonFieldDecoder::ReadInt(*idIt);
            if (id > 0) ids->Put(id, data);
        }
        if (keys) {
            const auto keyIt = row.find("key");
            std::string key = keyIt == row.end() ? std::string() : Util::JsonFieldDecoder::ReadText(*keyIt);
            if (!key.empty()) keys->Put(key, data);
        }
    }
    if (skipped > 0)
        Engine::Debug::LogError("[DataBase.Parse] " + typeName + ": skipped " + std::to_string(skipped) +
                                " row(s) that are not JSON objects.");
}

const DataBase::Index<int>* DataBase::IdIndexOf(std::type_index type) {
    const DataBase& state = State();
    const auto at = state.object_set_by_id.find(type);
    return at == state.object_set_by_id.end() ? nullptr : &at->second;
}

const DataBase::Index<std::string>* DataBase::KeyIndexOf(std::type_index type) {
    const DataBase& state = State();
    const auto at = state.object_set_by_key.find(type);
    return at == state.object_set_by_key.end() ? nullptr : &at->second;
}

// The result points into the index's vector, which a later parse of the same type can reallocate;
// copy the shared_ptr before then, as Cast does.
const std::shared_ptr<Data>* DataBase::FindById(std::type_index type, int id) {
    const Index<int>* index = IdIndexOf(type);
    return index ? index->Find(id) : nullptr;
}

const std::shared_ptr<Data>* DataBase::FindByKey(std::type_index type, std::string_view key) {
    const Index<std::string>* index = KeyIndexOf(type);
    return index ? index->Find(std::string(key)) : nullptr;
}

std::string_view ToString(DataBase::TYPE_BY value) {
    switch (value) {
        case DataBase::TYPE_BY::ID: return "ID";
        case DataBase::TYPE_BY::KEY: return "KEY";
    }
    // Reached only by a value cast from outside the enumerators.
    return "";
}

// Matching is case-sensitive, so "ID" is accepted and "id" is not; on failure value is left
// untouched.
bool Parse(std::string_view text, DataBase::TYPE_BY& value) {
    for (const DataBase::TYPE_BY candidate : {DataBase::TYPE_BY::ID, DataBase::TYPE_BY::KEY}) {
        if (ToString(candidate) == text) {
            value = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace Quillfern::Statics
