// Fixture renderer header.
#pragma once
