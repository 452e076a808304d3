// The resident database engine. On Linux nothing can unload it, so it is absent only in tests.
#pragma once

constexpr int DB_ENGINE_VECTOR = 0x65;

inline bool db_engine_resident = true;

// 0 when the engine is resident behind that interrupt vector.
inline int db_engine_attach(int vector)
{
    return db_engine_resident && vector == DB_ENGINE_VECTOR ? 0 : 1;
}
