// Fixture log.
#pragma once
