#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// What `DataTableProxy` keeps per parsed table, whatever its record class.
class DataTableBase {
public:
    virtual ~DataTableBase() = default;
};

// A one-level table: rows by id, iterated in the order of the text (the sign-in days rely on it).
template <typename T>
class DataTable : public DataTableBase {
public:
    using Row = std::pair<int, T>;

    const T* Find(int id) const {
        auto it = index.find(id);
        return it == index.end() ? nullptr : &rows[it->second].second;
    }
    bool Contains(int id) const { return index.count(id) != 0; }
    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    const Row& operator[](size_t position) const { return rows[position]; }

    // A repeated id keeps its first place in the order and takes the later row.
    void Add(int id, T row) {
        auto it = index.find(id);
        if (it != index.end()) {
            rows[it->second].second = std::move(row);
            return;
        }
        index.emplace(id, rows.size());
        rows.emplace_back(id, std::move(row));
    }
    // The regrouping writes outer ids into shared rows once; nobody else changes rows.
    T* FindMutable(int id) {
        auto it = index.find(id);
        return it == index.end() ? nullptr : &rows[it->second].second;
    }

private:
    std::vector<Row> rows;
    std::unordered_map<int, size_t> index;
};

// A two-level table: outer id -> inner rows, both in the order of the text. The inner id only
// orders the rows.
template <typename T>
class GroupedTable : public DataTableBase {
public:
    struct Group {
        int id = 0;
        std::vector<std::pair<int, T>> rows;
    };

    const Group* Find(int outerId) const {
        for (const Group& g : groups)
            if (g.id == outerId) return &g;
        return nullptr;
    }
    size_t size() const { return groups.size(); }
    bool empty() const { return groups.empty(); }
    auto begin() const { return groups.begin(); }
    auto end() const { return groups.end(); }
    auto begin() { return groups.begin(); }
    auto end() { return groups.end(); }

    Group& AddGroup(int outerId) {
        groups.push_back(Group{outerId, {}});
        return groups.back();
    }

private:
    std::vector<Group> groups;
};

}  // namespace game
