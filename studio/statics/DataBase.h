// DataBase: the registry of the statics rows, by row type and then by row id or row key.
//
//   DataBase::Parse<StageData>(text);                       // a table document, see Parse
//   std::shared_ptr<StageData> stage = DataBase::Get<StageData>(3);
//   auto all = DataBase::GetValues<AbilityData>(DataBase::TYPE_BY::ID);
//
// Rows are shared: the registry owns every row it decoded for the life of the engine instance,
// both indexes point at the same row object, and callers that keep a row (the game's
// definitions) hold the same std::shared_ptr. A later row filed under an id or key already taken
// replaces the earlier one in that index only; a replaced row lives on while anyone holds it.
// Lookups never fail loudly: an absent row, index or type is nullptr, false, 0 or an empty list.
//
// The registry belongs to the engine instance (its service registry), so a new instance starts
// empty and not initialised.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "studio/statics/Data.h"
#include "studio/util/StringExtensions.h"
#include "studio/util/TypeName.h"

namespace Quillfern::Statics {

class DataBase final {
public:
    enum class TYPE_BY { ID = 0, KEY = 1 };

    ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    // Set once the start-up has loaded the tables.
    static bool Initialized();
    static void SetInitialized();

    // Files a table document's rows under T. The document is a JSON array: element 0 is a
    // header whose members "id" and "key" (values ignored) say which indexes the table has,
    // the rest are rows; elements that are not objects are skipped. A row is filed by id when
    // its id is above 0 and by key when its key is non-empty. Parsing T again adds to and
    // overwrites the rows of the first parse. A document that is not an array of at least two
    // elements logs "Static - <T>이 비어있습니다." and files nothing.
    template <class T>
    static void Parse(std::string_view jsonString) {
        static_assert(std::is_base_of_v<Data, T>, "statics rows derive from Data");
        ParseTable(typeid(T), Util::TypeName::Of<T>(), jsonString, [](const nlohmann::json& row) {
            auto data = std::make_shared<T>();
            Util::StringExtensions::DecodeTo(&row, *data);
            data->ParseJson();
            return std::shared_ptr<Data>(std::move(data));
        });
    }

    template <class T>
    static std::shared_ptr<T> Get(int id) {
        return Cast<T>(FindById(typeid(T), id));
    }
    template <class T>
    static std::shared_ptr<T> Get(std::string_view key) {
        return Cast<T>(FindByKey(typeid(T), key));
    }

    template <class T>
    static bool ContainsKey(std::string_view key) {
        return FindByKey(typeid(T), key) != nullptr;
    }

    // The number of rows in T's id index.
    template <class T>
    static int GetCount() {
        const Index<int>* index = IdIndexOf(typeid(T));
        return index ? static_cast<int>(index->rows.size()) : 0;
    }

    // Both in the index's insertion order (a replaced row keeps its place).
    template <class T>
    static std::vector<int> GetIds() {
        return KeysOf(IdIndexOf(typeid(T)));
    }
    template <class T>
    static std::vector<std::string> GetKeys() {
        return KeysOf(KeyIndexOf(typeid(T)));
    }

    // Every row of T's id or key index, in insertion order; empty for any other `by`.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetValues(TYPE_BY by) {
        std::vector<std::shared_ptr<T>> values;
        if (by == TYPE_BY::ID) {
            AppendValues(IdIndexOf(typeid(T)), values);
        } else if (by == TYPE_BY::KEY) {
            AppendValues(KeyIndexOf(typeid(T)), values);
        }
        return values;
    }
    // The same rows as GetValues.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetValuesToList(TYPE_BY by) {
        return GetValues<T>(by);
    }

private:
    // An index that remembers the order in which its keys first arrived.
    template <class K>
    struct Index {
        std::vector<std::pair<K, std::shared_ptr<Data>>> rows;
        std::unordered_map<K, std::size_t> positions;

        void Put(const K& key, std::shared_ptr<Data> row) {
            const auto [at, added] = positions.try_emplace(key, rows.size());
            if (added) {
                rows.emplace_back(key, std::move(row));
            } else {
                rows[at->second].second = std::move(row);
            }
        }
        const std::shared_ptr<Data>* Find(const K& key) const {
            const auto at = positions.find(key);
            return at == positions.end() ? nullptr : &rows[at->second].second;
        }
    };

    DataBase();
    static DataBase& State();

    static void ParseTable(std::type_index type, const std::string& typeName, std::string_view jsonString,
                           const std::function<std::shared_ptr<Data>(const nlohmann::json&)>& decodeRow);
    static const Index<int>* IdIndexOf(std::type_index type);
    static const Index<std::string>* KeyIndexOf(std::type_index type);
    static const std::shared_ptr<Data>* FindById(std::type_index type, int id);
    static const std::shared_ptr<Data>* FindByKey(std::type_index type, std::string_view key);

    // Every row under T's entries was decoded as a T, so the cast cannot go wrong.
    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<Data>* row) {
        static_assert(std::is_base_of_v<Data, T>, "statics rows derive from Data");
        return row ? std::static_pointer_cast<T>(*row) : nullptr;
    }
    template <class K>
    static std::vector<K> KeysOf(const Index<K>* index) {
        std::vector<K> keys;
        if (!index) return keys;
        keys.reserve(index->rows.size());
        for (const auto& [key, row] : index->rows) keys.push_back(key);
        return keys;
    }
    template <class K, class T>
    static void AppendValues(const Index<K>* index, std::vector<std::shared_ptr<T>>& values) {
        if (!index) return;
        values.reserve(index->rows.size());
        for (const auto& entry : index->rows) values.push_back(Cast<T>(&entry.second));
    }

    bool _initialized = false;
    std::unordered_map<std::type_index, Index<int>> object_set_by_id;
    std::unordered_map<std::type_index, Index<std::string>> object_set_by_key;
};

std::string_view ToString(DataBase::TYPE_BY value);
bool Parse(std::string_view text, DataBase::TYPE_BY& value);

}  // namespace Quillfern::Statics
