// Files of fixed-size records.
//
// A record type names its FILE_NAME and SIZE, and lists its layout once, in `fields`, for decoding and
// encoding alike: at(offset, member), or at(offset, member, size) for a text ended by a NUL.
#pragma once

#include "common/data/food_codes.h"
#include "common/data/record_list.h"
#include "platform/dos/files.h"
#include "platform/support/little_endian.h"

struct field_decoder {
    std::string_view bytes;

    template <typename Number>
    void operator()(int offset, Number& number) const
    {
        number = from_little_endian<Number>(bytes.substr(offset));
    }
    template <std::size_t Width>
    void operator()(int offset, code<Width>& stored) const
    {
        stored = code<Width>{bytes.substr(offset)};
    }
    void operator()(int offset, species& kind) const { kind = species_of(code<3>{bytes.substr(offset)}); }
    void operator()(int offset, std::string& text, int size) const
    {
        text = up_to_nul(bytes.substr(offset, size));
    }
};

struct field_encoder {
    std::string& bytes;

    template <typename Number>
    void operator()(int offset, Number number) const
    {
        put(offset, to_little_endian(number));
    }
    template <std::size_t Width>
    void operator()(int offset, code<Width> stored) const
    {
        put(offset, stored.view());
    }
    void operator()(int offset, species kind) const { put(offset, species_code_of(kind).view()); }
    void operator()(int offset, std::string_view text, int size) const { put(offset, text.substr(0, size)); }

    void put(int offset, std::string_view field) const { bytes.replace(offset, field.size(), field); }
};

// A tail shorter than a record is no record.
template <typename Record>
std::size_t record_count(std::string_view file_bytes)
{
    return file_bytes.size() / Record::SIZE;
}

template <typename Record>
Record decode_record(std::string_view file_bytes, std::size_t index)
{
    Record record;
    record.fields(field_decoder{file_bytes.substr(index * Record::SIZE, Record::SIZE)});
    return record;
}

// For new files: the bytes that nobody reads become 0.
template <typename Record>
std::string encode_record(Record record)
{
    std::string bytes(Record::SIZE, '\0');
    record.fields(field_encoder{bytes});
    return bytes;
}

enum class load_status { loaded, cannot_open, no_memory };

// Appends, in file order, the records that `wanted` accepts. The file's bytes are left in `file_bytes`.
template <typename Record, typename Wanted>
load_status load_records(record_list<Record>& list, Wanted wanted, std::string& file_bytes)
{
    load_status status = load_status::cannot_open;
    const bool had_memory = try_allocate([&] {
        std::optional<std::string> bytes = read_file(Record::FILE_NAME);
        if (!bytes)
            return;
        file_bytes = std::move(*bytes);
        list.reserve(list.size() + record_count<Record>(file_bytes));
        for (std::size_t index = 0; index < record_count<Record>(file_bytes); ++index)
            if (auto record = decode_record<Record>(file_bytes, index); wanted(record))
                list.push_back(std::move(record));
        status = load_status::loaded;
    });
    return had_memory ? status : load_status::no_memory;
}

inline constexpr auto EVERY_RECORD = [](const auto& /*record*/) { return true; };

template <typename Record, typename Wanted>
load_status load_records(record_list<Record>& list, Wanted wanted)
{
    std::string file_bytes;
    return load_records(list, wanted, file_bytes);
}
