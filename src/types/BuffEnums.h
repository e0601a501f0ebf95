#pragma once

enum class BuffType { Null = 0 };

// What a second application of a running buff does.
enum class BuffOverlap { AddTime = 1, ResterTime = 2, AddLayer = 3, None = 4 };

// How a buff runs out.
enum class BuffCalculateType { Once = 1, Frequency = 2, Cache = 3 };
