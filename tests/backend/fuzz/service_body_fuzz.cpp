// The service's calls that read JSON, on any body: each answers with a status it may give and a JSON body, and none
// throws, crashes or leaks. One service in a temporary folder serves the whole run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/service.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

struct Fixture {
    std::string folder;
    std::unique_ptr<backend::Service> service;
    std::string token;

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "virelle_fuzz_XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr);
        folder = pattern;
        service = std::make_unique<backend::Service>(
            backend::ServiceOptions{.folder = folder + "/backend", .password_iterations = 1});
        backend::Request sign_up;
        sign_up.method = backend::Method::Post;
        sign_up.path = "/users";
        sign_up.body = R"({"name":"fuzzer","password":"fuzzer-pw"})";
        const auto answer = service->handle(sign_up);
        require(answer.status == 200);
        token = nlohmann::json::parse(answer.body).at("token").get<std::string>();
    }
    ~Fixture() {
        service.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    for (const char* path : {"/users", "/sessions", "/records", "/records/query"}) {
        backend::Request request;
        request.method = backend::Method::Post;
        request.path = path;
        request.body.assign(reinterpret_cast<const char*>(data), size);
        request.token = fixture.token;
        const backend::Response answer = fixture.service->handle(request);
        require(answer.status == 200 || (answer.status >= 400 && answer.status < 500));
        require(!nlohmann::json::parse(answer.body, nullptr, false).is_discarded());
    }
    return 0;
}
