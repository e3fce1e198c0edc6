#include "record/account.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "record/backend_port.h"
#include "record/credential_store.h"

namespace Login_Calc {

namespace {

bool running = false;
bool waiting_retry = false;
float retry_in = 0.0f;
float next_pause = 1.0f;
std::string password_for_sign_up;
int generation = 0;  // answers of an abandoned run are ignored

void sign_up_attempt();

void schedule_retry() {
    waiting_retry = true;
    retry_in = next_pause;
    next_pause = std::min(next_pause * 2.0f, 30.0f);
}

void sign_up_attempt() {
    const std::string name = genRandomString(16);
    const int run = generation;
    record::backend().sign_up(name, password_for_sign_up, [name, run](const record::Answer<record::Done>& a) {
        if (run != generation) return;
        if (a.ok()) {
            base::log::info("登録完了");
            if (!record::credentials::set(userNameKey, name) ||
                !record::credentials::set(passwordKey, password_for_sign_up))
                base::log::error("認証情報を保存できません");
            UserName = name;
            PassWord = password_for_sign_up;
            Login_Success = true;
            Login_Finish = true;
            running = false;
            return;
        }
        if (a.error.name_taken) {
            sign_up_attempt();
            return;
        }
        base::log::warning("ユーザー登録エラー: " + a.error.message);
        Login_Success = false;
        Login_Finish = true;
        schedule_retry();
    });
}

void registration() {
    password_for_sign_up = genRandomString(16);
    next_pause = 1.0f;
    sign_up_attempt();
}

void log_in() {
    const int run = generation;
    record::backend().log_in(UserName, PassWord, [run](const record::Answer<record::Done>& a) {
        if (run != generation) return;
        if (a.ok()) {
            base::log::info("ログイン成功");
            Login_Success = true;
        } else {
            base::log::warning("ログイン失敗: " + a.error.message);
            Login_Success = false;
        }
        Login_Finish = true;
        running = false;
    });
}

}  // namespace

std::string genRandomString(unsigned length) {
    return base::secure_random_string(length, letters);
}

void Start() {
    ++generation;
    running = true;
    waiting_retry = false;
    UserName = record::credentials::get(userNameKey).value_or("");
    PassWord = record::credentials::get(passwordKey).value_or("");
    Login_Finish = false;
    Login_Success = false;
    if (UserName.empty()) {
        base::log::info("ユーザー情報が見つかりませんでした");
        registration();
        return;
    }
    if (record::backend().has_current_user()) {
        base::log::info("すでにログインしてます");
        Login_Success = true;
        Login_Finish = true;
        running = false;
        return;
    }
    log_in();
}

void On_Title_Entry() {
    if (Login_Success) return;
    // A title that comes back (after the failure window's OK) tries again at once rather than showing the last
    // failure until the pause before the next attempt has run out.
    if (waiting_retry) {
        waiting_retry = false;
        Login_Finish = false;
        sign_up_attempt();
        return;
    }
    if (!running) Start();
}

void Update(float real_seconds) {
    if (!waiting_retry) return;
    retry_in -= real_seconds;
    if (retry_in > 0.0f) return;
    waiting_retry = false;
    sign_up_attempt();
}

bool Running() {
    return running;
}

void Reset() {
    ++generation;
    running = waiting_retry = false;
    Login_Finish = Login_Success = false;
    UserName.clear();
    PassWord.clear();
    next_pause = 1.0f;
}

}  // namespace Login_Calc
